#pragma once

#include "Platform/Data/TimeSpan.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Tween.h"
#include "Runtime/UI/ScreenDefinition.h"
#include "Runtime/UI/VL_WindowAd.h"

#include <QPointer>

#include <chrono>

namespace Vorlane::UI {

/// A swipe is named for the direction in which the window moves.
NAMED_ENUM(TransitionAnimation, None, SwipeLeft, SwipeRight, SwipeTop, SwipeBottom, Fade, Pop);

/// The base of every screen, popup, sheet and side panel. It is on the stack of active windows from the start of its
/// show to the end of its hide.
class VL_AbstractShowable : public Behaviour {
    Q_OBJECT
    Q_PROPERTY(QString screenType READ ScreenTypeName WRITE SetScreenTypeName)
    Q_PROPERTY(QString customScreenType READ CustomScreenType WRITE SetCustomScreenType)

public:
    /// Ignored while the window is showing, shown or hiding.
    void Show() { ShowAsync().Forget(); }
    /// Ends once the show has completed and its duration has elapsed, or after the duration when a hide cut the show
    /// short. The window comes into sight from the next frame on, since the frame that asks for a window has often just
    /// made it, and making it and drawing it for the first time would add up to one long frame. Meanwhile the area of
    /// its blocker already keeps taps from what lies below.
    Task<> ShowAsync();
    /// A window that is still showing is hidden at once.
    void Hide() { HideAsync().Forget(); }
    /// Ends after the hide's duration, also when the window destroys itself.
    Task<> HideAsync();

    /// From the end of the show to the end of the hide.
    bool Shown() const { return state == State::Shown || state == State::Hiding; }
    /// False for a window that was never shown or hidden.
    bool IsHidden() const { return state == State::Hidden; }
    bool IsShowing() const { return state == State::Showing; }
    bool IsHiding() const { return state == State::Hiding; }
    bool IsTopWindow() const;

    /// The name to report while this window is on top. None, and an error in the log, when it has none.
    virtual std::optional<QString> ScreenName() const;
    /// For a window that was made to be shown, the time from its making to the start of its show, until the show has
    /// ended; zero otherwise. A window made to be shown is asked to by the end of its first frame.
    TimeSpan LoadDuration() const { return loadDuration; }

    // How the stack hands banner and blocker from one window to another
    void TryToShowAds();
    void HideAds() { OnHideAds(); }
    void ShowBlocker();
    void HideBlocker();

    Event<> OnSetupComplete;
    ScreenDefinition screenDefinition;

    /// Everything that can be seen of the window; inactive while it is hidden.
    TEMPLATE_REF(Platform::Node, visibleRoot)
    /// The part that swipes and pops.
    TEMPLATE_REF(Platform::Node, innerParent)
    /// Optional. Dims what lies below.
    TEMPLATE_REF(Platform::Node, blocker)
    /// Optional.
    TEMPLATE_REF(Vorlane::UI::VL_WindowAd, windowAd)
    TEMPLATE_VALUE(bool, showOnStart, false)
    TEMPLATE_VALUE(bool, destroyOnClose, false)
    TEMPLATE_ENUM(TransitionAnimation, showTransitionAnimation, Fade)
    TEMPLATE_VALUE(double, showAnimationDuration, 0.2)
    TEMPLATE_ENUM(TransitionAnimation, hideTransitionAnimation, Fade)
    TEMPLATE_VALUE(double, hideAnimationDuration, 0.2)

protected:
    /// Runs at the end of the window's first frame, which may be after its show has begun.
    virtual void Setup() {}
    virtual void OnBeforeShow() {}
    virtual void OnShown() { TryToShowAds(); }
    virtual void OnBeforeHide() { OnHideAds(); }
    virtual void OnHidden() {}
    virtual void DestroyObject() { Destroy(node()); }
    virtual void OnBeforeDestroy() {}
    virtual void OnDisplayAds();
    virtual void OnHideAds();

    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    enum class State { Created, Showing, Shown, Hiding, Hidden };

    Task<> SetUpAtEndOfFrame();
    Task<> Reveal();
    /// Keeps taps from what lies below the blocker until the window shows.
    void StandInForBlocker();
    void RemoveStandIn();
    void CompleteShow();
    void CompleteHide();
    /// Plays the window in or out, as `state` says, and then calls `complete`.
    void PlayTransition(TransitionAnimation transition, double seconds, std::function<void()> complete);
    /// At 1 the window rests in its place; at 0 it is away.
    void Pose(TransitionAnimation transition, double presence);
    void FadeBlocker(double alpha, double seconds);

    QString ScreenTypeName() const { return ToString(screenDefinition.ScreenType); }
    void SetScreenTypeName(const QString& name);
    QString CustomScreenType() const { return screenDefinition.CustomScreenType; }
    void SetCustomScreenType(const QString& name) { screenDefinition.CustomScreenType = name; }

    State state = State::Created;
    const std::chrono::steady_clock::time_point createdAt = std::chrono::steady_clock::now();
    bool firstFrameOver = false;
    TimeSpan loadDuration;
    Tween animationTween;
    Tween blockerTween;
    Task<> reveal;
    QPointer<QQuickItem> standIn;
};

} // namespace Vorlane::UI
