/*
 * Fits a dialog's button panel to its buttons and to the unsafe bottom edge, and switches the
 * layouts of content and buttons for the derived windows. `Setup` records the template's bottom
 * padding first: its presence marks the set-up as done, and each refresh computes from it, so
 * repeated refreshes do not add up. `SetupChildren` runs last, when the button panel has its size.
 */
#include "Runtime/UI/ModalWindows/VL_ModalWindowBase.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/Stage.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/VerticalGroup.h"
#include "Runtime/DPI/ScaleFactorUtilities.h"
#include "Runtime/Misc/UI/TextSizeUniformizer.h"
#include "Runtime/Misc/UI/VL_AutoLayoutComponentHandler.h"

namespace Vorlane::UI {
namespace {

constexpr double oneButtonHeight = 96;
constexpr double twoButtonsHeight = 168;

} // namespace

TEMPLATE_TYPE(VL_ModalWindowBase);

void VL_ModalWindowBase::Setup()
{
    if (buttonsParent) {
        buttonsParentPaddingBottom = buttonsParent->BottomPadding();
        if (buttons.empty()) {
            std::ranges::copy_if(buttonsParent->GetComponentsInChildren<Button>(), std::back_inserter(buttons),
                                 &Button::IsActive);
        }
        RefreshButtonsPanel();
    }
    SetupChildren();
}

void VL_ModalWindowBase::RefreshButtonsPanel()
{
    // The padding is missing before the set-up and also when there is no `buttonsParent`, so this
    // check covers the dereferences below.
    if (!buttonsParentPaddingBottom)
        return;
    buttonsParent->ParentNode()->SetActive(!buttons.empty());

    // Pixels become layout units here. With 68 unsafe pixels at a scale of 2 and a margin of 4 the
    // padding is 34 + 4 = 38. If the template gave 20, the growth is 18 and a panel of two stacked
    // buttons becomes 168 + 18 = 186 high.
    const double safeBottom = Stage::Screen().unsafePixels.bottom() / ScaleFactorUtilities::ScaleFactor();
    buttonsParent->SetBottomPadding(RoundToInt(std::max(safeBottom + bottomSafeMargin, *buttonsParentPaddingBottom)));

    if (autoResizeButtonsPanel && buttonsPanel) {
        const double growth = buttons.empty() ? 0 : buttonsParent->BottomPadding() - *buttonsParentPaddingBottom;
        const auto buttonsPanelHeight = FixedButtonsPanelHeight();
        LayoutElement& element = LayoutElement::Of(buttonsPanel);
        // Without a fixed height, -1 and 0 overwrite what an earlier refresh with fewer buttons
        // may have set.
        element.SetPreferredHeight(buttonsPanelHeight ? *buttonsPanelHeight + growth : -1);
        element.SetMinHeight(buttonsPanelHeight ? *buttonsPanelHeight + growth : 0);
    }
    UniformizeButtonTexts();
}

std::optional<double> VL_ModalWindowBase::FixedButtonsPanelHeight() const
{
    if (buttons.empty())
        return 0;
    // The fixed heights hold for buttons alone in a column. One more active child, such as a text
    // between them, makes the counts differ and leaves the height to the layout.
    const bool stacked = qobject_cast<VerticalGroup*>(buttonsParent) &&
                         std::ranges::count_if(buttonsParent->ChildNodes(), &Node::IsActive) == std::ssize(buttons);
    if (!stacked || buttons.size() > 2)
        return std::nullopt;
    return buttons.size() == 1 ? oneButtonHeight : twoButtonsHeight;
}

void VL_ModalWindowBase::UniformizeButtonTexts()
{
    std::vector<Label*> texts;
    for (const auto& button : buttons) {
        if (auto* text = button ? button->GetComponentInChildren<Label>() : nullptr)
            texts.push_back(text);
    }
    buttonsParent->GetOrAddComponent<TextSizeUniformizer>()->Initialize(texts);
}

void VL_ModalWindowBase::EnableLayouts(LayoutGroup* content)
{
    for (LayoutGroup* group : {content, buttonsParent.data()}) {
        if (group)
            VL_AutoLayoutComponentHandler::AddAutoLayoutController(group)->EnableLayoutControllers();
    }
}

void VL_ModalWindowBase::DisableLayoutsAtEndOfFrame(LayoutGroup* content)
{
    for (LayoutGroup* group : {content, buttonsParent.data()}) {
        if (group)
            VL_AutoLayoutComponentHandler::AddAutoLayoutController(group)->DisableLayoutControllersAtEndOfFrame();
    }
}

} // namespace Vorlane::UI

#include "moc_VL_ModalWindowBase.cpp"
