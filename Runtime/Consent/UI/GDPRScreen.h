#pragma once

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

private:
    void OnCreated() override;
    void OnStart() override;
    void UpdateText();
};

} // namespace Vorlane
