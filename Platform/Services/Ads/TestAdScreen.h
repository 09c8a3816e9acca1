#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Panel.h"

namespace Platform {

/// The local mediation's full-screen ad. It takes all input until its close button is tapped.
class TestAdScreen : public Behaviour {
    Q_OBJECT

public:
    static TestAdScreen* Open(const QString& title);

    /// Counts down in game time and then calls `onFinished`, unless the screen is closed before.
    void PlayVideo(double seconds, std::function<void()> onFinished);
    /// Shows a text in place of the ad.
    void ShowDetails(const QString& text);
    Task<> WaitUntilClosed() const { return closed.GetTask(); }

    /// The player followed the ad.
    Event<> Clicked;

    TEMPLATE_REF(Platform::Label, txtAdTitle)
    TEMPLATE_REF(Platform::Label, txtAdStatus)
    TEMPLATE_REF(Platform::Node, artwork)
    TEMPLATE_REF(Platform::Node, videoTrack)
    TEMPLATE_REF(Platform::Panel, videoProgress)
    TEMPLATE_REF(Platform::Button, btnFollowAd)
    TEMPLATE_REF(Platform::Label, txtFollowAd)
    TEMPLATE_REF(Platform::Label, txtBadge)
    TEMPLATE_REF(Platform::Button, btnCloseAd)

protected:
    void OnCreated() override;

private:
    /// What the video says with that many seconds left.
    static QString StatusLine(int secondsLeft);
    void Follow();
    void Close();

    Promise<> closed;
    Tween video;
};

} // namespace Platform
