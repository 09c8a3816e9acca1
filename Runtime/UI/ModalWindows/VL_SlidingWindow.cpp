/*
 * Slides a panel between two heights, which it reads from a collapsed and an expanded reference
 * item, and fades the blocker along with it. `SetExpanded` is the way into each change, including
 * the collapsed start at set-up: it stores the state, and `UpdateView` then starts the slide,
 * tells the listeners, registers the screen and switches the decorations.
 */
#include "Runtime/UI/ModalWindows/VL_SlidingWindow.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Misc/UI/VL_AutoLayoutComponentHandler.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(VL_SlidingWindow);
TEMPLATE_TYPE(ScrollablePopup);

void VL_SlidingWindow::SetExpanded(bool expand)
{
    isExpanded = expand;
    UpdateView().Forget();
}

std::optional<QString> VL_SlidingWindow::ScreenName() const
{
    const auto name = DialogWindowBase::ScreenName();
    // A window named "shop" becomes "shop_expanded" when open, while one without a name stays
    // without.
    return name && isExpanded ? std::optional<QString>(*name + "_expanded") : name;
}

Ease VL_SlidingWindow::EaseBefore(int steps) const
{
    // This relies on the order of the enum, where a family's in, out and in-out curves follow each
    // other: from InOutBack, one step back is OutBack and two are InBack. Linear has no such
    // variants and stays as it is.
    return slideEaseInOut > Ease::Linear ? static_cast<Ease>(static_cast<int>(slideEaseInOut) - steps) : slideEaseInOut;
}

void VL_SlidingWindow::Setup()
{
    btnExpand->Clicked.Subscribe(this, &VL_SlidingWindow::OnExpandClicked);
    InitializeView();
}

void VL_SlidingWindow::InitializeView()
{
    if (qFuzzyCompare(collapsedPanelRect->height(), expandedPanelRect->height())) {
        btnExpand->SetActive(false);
        buttonShadow->SetActive(false);
    }
    SetExpanded(false);
}

void VL_SlidingWindow::OnBeforeShow()
{
    VL_AutoLayoutComponentHandler::AddAutoLayoutController(vGroup)->EnableLayoutControllers();
}

void VL_SlidingWindow::OnShown()
{
    TryToShowAds();
    VL_AutoLayoutComponentHandler::AddAutoLayoutController(vGroup)->DisableLayoutControllersAtEndOfFrame();
}

void VL_SlidingWindow::Slide()
{
    const double height = (isExpanded ? expandedPanelRect : collapsedPanelRect)->height();
    Tween::Size(panel, {panel->width(), height}, slideDuration)
        .Ease(isExpanded ? SlideToExpandEase() : SlideToCollapseEase())
        .OnComplete([this] { OnExpandedComplete.Raise(isExpanded); });
    if (blocker)
        Tween::Alpha(blocker, isExpanded ? 1 : 0, slideDuration);
}

Task<> VL_SlidingWindow::UpdateView()
{
    Slide();
    OnViewChanged.Raise(isExpanded);
    // `OnShown` has switched the layouts off, so they need another frame to follow the change.
    if (Shown())
        VL_AutoLayoutComponentHandler::AddAutoLayoutController(vGroup)->EnableLayoutControllersUntilEndOfFrame();
    if (const auto name = ScreenName())
        UserData::userStats().RegisterScreenDisplay(*name, LoadDuration());

    // Collapsing waits for the slide, so that the blocker can fade out before it is switched off;
    // expanding goes on at once, so that the fade-in is seen. The state is read again after the
    // wait, so expanding in the meantime keeps the blocker on.
    if (!isExpanded)
        co_await WaitSeconds(slideDuration);
    if (blocker)
        blocker->SetActive(isExpanded);
    arrow->setRotation(isExpanded ? 180 : 0);
    topShadow->SetActive(isExpanded);
}

} // namespace Vorlane::UI

#include "moc_VL_SlidingWindow.cpp"
