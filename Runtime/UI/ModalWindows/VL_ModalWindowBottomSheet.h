#pragma once

#include "Runtime/UI/ModalWindows/VL_ModalWindowBase.h"

namespace Vorlane::UI {

/// A CUSTOM sheet has the height that its template gives it.
NAMED_ENUM(VL_ModalWindowBottomSheetType, CUSTOM = -1, TINY, SMALL, MEDIUM_ADAPTIVE, BIG, MEDIUM, FULLSCREEN);

/// A dialog that rises from the bottom edge. BottomSheet.qml is the ready-made template.
class VL_ModalWindowBottomSheet : public VL_ModalWindowBase {
    Q_OBJECT

public:
    /// Gives the panel the height of `bottomSheetType`.
    void Resize();

    std::function<void()> OnShownAction;
    /// Runs on every hide.
    std::function<void()> OnHiddenAction;

    TEMPLATE_ENUM(VL_ModalWindowBottomSheetType, bottomSheetType, MEDIUM)
    TEMPLATE_VALUE(bool, showCloseButton, false)
    TEMPLATE_REF(Platform::Node, panel)
    TEMPLATE_REF(Platform::LayoutGroup, innerVGroup)

protected:
    void SetupChildren() override;
    void OnBeforeShow() override { EnableLayouts(innerVGroup); }
    void OnShown() override;
    void OnHidden() override;
};

} // namespace Vorlane::UI
