#pragma once

#include "Runtime/Misc/UI/VL_AutoLayoutComponentHandler.h"
#include "Runtime/UI/ModalWindows/VL_ModalWindowBottomSheet.h"

namespace Vorlane {

/// The consent scene's sheet: a welcome, what consent means, and the one button that gives it.
class GDPRScreen : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(Vorlane::UI::VL_ModalWindowBottomSheet, bottomSheet)
    TEMPLATE_REF(Platform::Node, content)
    TEMPLATE_REF(Platform::Button, giveConsentButton)
    TEMPLATE_REF(Platform::Label, gdprContent)
    TEMPLATE_VALUE(QColor, linkColor)

    /// Frozen once the text has been laid out.
    Ref<VL_AutoLayoutComponentHandler> contentAutoLayoutController;

private:
    void OnCreated() override;
    void OnStart() override;
    void UpdateText();
};

} // namespace Vorlane
