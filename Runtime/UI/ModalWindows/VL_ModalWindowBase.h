#pragma once

#include "Platform/Widgets/LayoutGroup.h"
#include "Runtime/UI/DialogWindowBase.h"

namespace Vorlane::UI {

/// A dialog with a panel of buttons, which keeps clear of the screen's unsafe bottom edge.
class VL_ModalWindowBase : public DialogWindowBase {
    Q_OBJECT

public:
    /// Filled by the owner or, when empty at set-up, with the active buttons under `buttonsParent`.
    std::vector<Ref<Button>> buttons;

    TEMPLATE_REF(Platform::Node, buttonsPanel)
    TEMPLATE_REF(Platform::LayoutGroup, buttonsParent)
    /// Switch it off when buttons come and go: the panel then follows them.
    TEMPLATE_VALUE(bool, autoResizeButtonsPanel, true)
    TEMPLATE_VALUE(double, bottomSafeMargin, 4)

protected:
    void Setup() override;
    virtual void SetupChildren() {}

    /// Fits the panel to `buttons` again. Does nothing before the set-up.
    void RefreshButtonsPanel();
    void EnableLayouts(LayoutGroup* content);
    void DisableLayoutsAtEndOfFrame(LayoutGroup* content);

private:
    /// None when the buttons decide.
    std::optional<double> FixedButtonsPanelHeight() const;
    void UniformizeButtonTexts();

    std::optional<double> buttonsParentPaddingBottom;
};

} // namespace Vorlane::UI
