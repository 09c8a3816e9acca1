/*
 * Takes a window through showing, shown, hiding and hidden, with one state field deciding which
 * requests count. ShowAsync puts the window on the stack and starts Reveal, which prepares it over
 * a few frames and then plays the transition. HideAsync stops whatever is left of that and plays
 * the way out. Both ways end in a completion method that sets the final state and calls the hooks,
 * and the one for hiding also takes the window off the stack.
 */
#include "Runtime/UI/VL_AbstractShowable.h"

#include "Platform/Widgets/PaintedGraphic.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Stage.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Widgets/Blocker.h"
#include "Runtime/Common.h"
#include "Runtime/ShowableController.h"

#include <QScopeGuard>

namespace Vorlane::UI {
namespace {

using enum TransitionAnimation;

/// The direction of a swipe in screen sizes, with y up.
QPointF DirectionOf(TransitionAnimation transition)
{
    // None, Fade and Pop fall to the default, a zero direction, so they never move the window.
    switch (transition) {
    case SwipeLeft: return {-1, 0};
    case SwipeRight: return {1, 0};
    case SwipeTop: return {0, 1};
    case SwipeBottom: return {0, -1};
    default: return {};
    }
}

Ease EaseOf(TransitionAnimation transition, bool showing)
{
    switch (transition) {
    case Fade: return Ease::OutCirc;
    // The Back curves overshoot: a window popping in grows slightly past full size before it
    // settles, and one popping out swells a little before it shrinks.
    case Pop: return showing ? Ease::OutBack : Ease::InBack;
    default: return Ease::OutQuint;
    }
}

} // namespace

TEMPLATE_TYPE(VL_AbstractShowable);

Task<> VL_AbstractShowable::ShowAsync()
{
    // A repeated call gets a finished task, so its awaiter does not wait for the show already
    // under way.
    if (Shown() || IsShowing())
        return Completed();
    // Set before the stack and the hook are called, and before Pose, which reads it to tell a show
    // from a hide.
    state = State::Showing;
    const std::chrono::duration<double> sinceCreated = std::chrono::steady_clock::now() - createdAt;
    // A window first shown after its opening frame reports zero, since the time it merely stood
    // waiting is not loading time.
    loadDuration = firstFrameOver ? TimeSpan() : TimeSpan::FromSeconds(sinceCreated.count());
    ShowableController::PushWindow(this);
    OnBeforeShow();
    // OnBeforeShow can be overridden and may hide the window. That hide completes at once, and
    // going on would reveal a window already hidden.
    if (!IsShowing())
        return Completed();

    if (blocker)
        blocker->setOpacity(0);
    // Posed at once, so that the window stands where its show begins from the moment that it is asked to show.
    Pose(showTransitionAnimation, 0);
    StandInForBlocker();
    reveal = Reveal();
    // The show begins a frame late, so its duration alone would resume the awaiter while the window is still coming
    // in, and a hide from there would skip the fade.
    return WhenAll(WaitSeconds(showAnimationDuration), Settled(reveal));
}

Task<> VL_AbstractShowable::Reveal()
{
    co_await NextFrame();
    // Laid out unseen first, painted unseen in the next frame, and drawn only from the frame after, so that making,
    // laying out, painting and drawing a window take a frame each. The stand-in keeps taps off it meanwhile.
    {
        // The guard restores the opacity that Pose has set, 0 for a fade and 1 otherwise, on every
        // way out of this block. It tests its own reference because the node may be gone by then.
        const Ref<Node> root = visibleRoot;
        const auto seen = qScopeGuard([root, opacity = root->opacity()] {
            if (root) {
                Platform::PaintedGraphic::ReleasePainting(root);
                root->setOpacity(opacity);
            }
        });
        visibleRoot->setOpacity(0);
        Platform::PaintedGraphic::HoldPainting(visibleRoot);
        visibleRoot->SetActive(true);
        co_await NextFrame();
        Platform::PaintedGraphic::ReleasePainting(visibleRoot);
        co_await NextFrame();
    }
    RemoveStandIn();
    ShowBlocker();
    PlayTransition(showTransitionAnimation, showAnimationDuration, [this] { CompleteShow(); });
    // Without a transition the show has already completed inside PlayTransition, and there is no
    // tween to wait for.
    if (animationTween.IsRunning())
        co_await Settled(animationTween.AsTask());
}

void VL_AbstractShowable::StandInForBlocker()
{
    QQuickItem* below = visibleRoot->parentItem();
    if (!blocker || !below || standIn)
        return;
    standIn = new Platform::Blocker(below);
    standIn->stackAfter(visibleRoot);
    const QRectF area = blocker->mapRectToItem(below, blocker->boundingRect());
    standIn->setPosition(area.topLeft());
    standIn->setSize(area.size());
}

void VL_AbstractShowable::RemoveStandIn()
{
    delete standIn;
}

Task<> VL_AbstractShowable::HideAsync()
{
    // A window that was never shown passes this test. It then completes its hide at once, which
    // also destroys it if destroyOnClose is set.
    if (IsHidden() || IsHiding())
        return Completed();
    // Read before the state changes, because Shown() is also true while hiding and a window cut
    // short in its show would then play a full hide.
    const bool wasShown = Shown();
    state = State::Hiding;
    // The reveal is stopped before the hide begins; otherwise it would wake in a later frame and
    // play a transition on a window that is going away.
    reveal.Cancel();
    RemoveStandIn();
    animationTween.Cancel();
    OnBeforeHide();
    if (!wasShown) {
        CompleteHide();
        return Completed();
    }

    if (blocker)
        blocker->setOpacity(1);
    HideBlocker();
    PlayTransition(hideTransitionAnimation, hideAnimationDuration, [this] { CompleteHide(); });
    // Tweens run after tasks, so the duration alone would resume the awaiter just before the hide has completed.
    return WhenAll(WaitSeconds(hideAnimationDuration), Settled(animationTween.AsTask()));
}

void VL_AbstractShowable::CompleteShow()
{
    state = State::Shown;
    loadDuration = {};
    OnShown();
}

void VL_AbstractShowable::CompleteHide()
{
    state = State::Hidden;
    Platform::Log::Guard([this] {
        visibleRoot->SetActive(false);
        ShowableController::PopWindow(this);
        OnHidden();
    });
    // Destruction comes last, since the steps above still use the window and its nodes.
    if (destroyOnClose)
        DestroyObject();
}

// The direction comes from the state, which must be set before the call. Presence runs from 0 to 1
// on a show and from 1 to 0 on a hide.
void VL_AbstractShowable::PlayTransition(TransitionAnimation transition, double seconds, std::function<void()> complete)
{
    const bool showing = IsShowing();
    animationTween.Cancel();
    Pose(transition, showing ? 0 : 1);
    // Here `complete` runs within this call, so the caller finds the window already shown or
    // hidden.
    if (transition == None) {
        animationTween = {};
        complete();
        return;
    }
    animationTween = Tween::Value(this, showing ? 0 : 1, showing ? 1 : 0, seconds)
                         .Ease(EaseOf(transition, showing))
                         .OnUpdate([this, transition](double presence) { Pose(transition, presence); })
                         .OnComplete(std::move(complete));
}

void VL_AbstractShowable::Pose(TransitionAnimation transition, double presence)
{
    visibleRoot->setOpacity(transition == Fade ? presence : 1);
    if (!innerParent)
        return;
    innerParent->setScale(transition == Pop ? presence : 1);

    // Pixels divided by the canvas scale give the canvas's own units: 1080 pixels at a scale of 3
    // are 360.
    const QSizeF screen = QSizeF(Stage::Screen().pixels) / Common::GetParentCanvasScaleFactor(innerParent);
    // The sign differs so that the window keeps one direction of travel. For SwipeLeft, a show at
    // presence 0 gives -1 * (0 - 1) = 1, one screen to the right, and moves left to 0. A hide ends
    // at -1 * (1 - 0) = -1, one screen to the left.
    const QPointF offset = DirectionOf(transition) * (IsShowing() ? presence - 1 : 1 - presence);
    innerParent->SetAnchoredPosition({offset.x() * screen.width(), offset.y() * screen.height()});
}

void VL_AbstractShowable::ShowBlocker()
{
    FadeBlocker(1, showAnimationDuration);
}

void VL_AbstractShowable::HideBlocker()
{
    FadeBlocker(0, hideAnimationDuration);
}

void VL_AbstractShowable::FadeBlocker(double alpha, double seconds)
{
    // Stops the fade still running, so that a show and a hide in quick succession do not both
    // drive the opacity.
    blockerTween.Cancel();
    if (blocker)
        blockerTween = Tween::Alpha(blocker, alpha, seconds).Ease(Ease::OutCirc);
}

bool VL_AbstractShowable::IsTopWindow() const
{
    return ShowableController::TopWindow() == this;
}

std::optional<QString> VL_AbstractShowable::ScreenName() const
{
    const auto& [type, customName] = screenDefinition;
    // A custom name replaces the type's own name only for confirmations; other types go by
    // StringTypeStr.
    if (type == ScreenType::CONFIRMATION && !customName.isEmpty())
        return customName;
    if (QString name = screenDefinition.StringTypeStr(); !name.isEmpty())
        return name;
    ShowableController::instance().LogError(
        node()->objectName() +
        " is marked as Custom Screen, but does not define custom screen name. Display is ignored on Analytics.");
    return std::nullopt;
}

void VL_AbstractShowable::TryToShowAds()
{
    // Another window may have come on top while this one was still showing, and then the ad is
    // left to that one.
    if (IsTopWindow())
        OnDisplayAds();
}

void VL_AbstractShowable::OnDisplayAds()
{
    if (windowAd)
        windowAd->ShowAdsAuto();
}

void VL_AbstractShowable::OnHideAds()
{
    if (windowAd)
        windowAd->HideAdsAuto();
}

void VL_AbstractShowable::OnCreated()
{
    // Only the node is switched off. The state stays Created, so IsHidden() is still false.
    visibleRoot->SetActive(false);
}

void VL_AbstractShowable::OnStart()
{
    SetUpAtEndOfFrame().Forget();
}

Task<> VL_AbstractShowable::SetUpAtEndOfFrame()
{
    co_await EndOfFrame();
    Setup();
    OnSetupComplete.Raise();
    if (showOnStart)
        Show();
    // Set after Show, so that a window with showOnStart still counts as in its first frame and
    // gets a load duration.
    firstFrameOver = true;
}

void VL_AbstractShowable::OnDestroyed()
{
    RemoveStandIn();
    // Shown() includes hiding, so a window destroyed in the middle of its hide also completes it
    // and leaves the stack.
    if (Shown() || IsShowing()) {
        OnBeforeHide();
        CompleteHide();
    }
    OnBeforeDestroy();
}

void VL_AbstractShowable::SetScreenTypeName(const QString& name)
{
    // An unknown name leaves the screen type as it was and only logs a warning.
    if (const auto type = ParseEnum<ScreenType>(name))
        screenDefinition.ScreenType = *type;
    else
        qWarning("%s is not a member of ScreenType", qUtf8Printable(name));
}

} // namespace Vorlane::UI

#include "moc_VL_AbstractShowable.cpp"
