/*
 * Shows a full-screen test ad from Open until its close button is tapped. After Open the caller
 * may start a video or put a text in place of the ad; the note, the countdown and that text share
 * one label. Close completes the task that WaitUntilClosed hands out.
 */
#include "Platform/Services/Ads/TestAdScreen.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Services/Ads/TestAdCaptions.h"

namespace Platform {

TEMPLATE_TYPE(TestAdScreen);

TestAdScreen* TestAdScreen::Open(const QString& title)
{
    auto* screen = Instantiate<TestAdScreen>("TestAdScreenView");
    screen->node()->KeepAcrossScenes();
    screen->txtAdTitle->SetText(title);
    return screen;
}

void TestAdScreen::OnCreated()
{
    btnFollowAd->Clicked.Subscribe(this, &TestAdScreen::Follow);
    btnCloseAd->Clicked.Subscribe(this, &TestAdScreen::Close);
    const TestAdCaptions& captions = TestAdCaptions::Current();
    txtBadge->SetText(captions.badge);
    txtAdStatus->SetText(captions.screenNote);
    txtFollowAd->SetText(captions.countClick);
    btnFollowAd->SetAccessibleName(captions.countClick);
    btnCloseAd->SetAccessibleName(captions.close);
}

void TestAdScreen::PlayVideo(double seconds, std::function<void()> onFinished)
{
    // The caption changes once a second, so it is asked for only then.
    auto showProgress = [this, seconds, shown = std::optional<int>()](double progress) mutable {
        videoProgress->SetFillAmount(progress);
        // Rounded up, so a video of 5 seconds starts at 5, says 3 at half time with 2.5 left, and
        // reaches 0 only at its end, where StatusLine promises the reward.
        const int left = progress < 1 ? qCeil(seconds * (1 - progress)) : 0;
        // `shown` starts empty and so differs from any number, which makes the first call write
        // the caption.
        if (std::exchange(shown, left) != left)
            txtAdStatus->SetText(StatusLine(left));
    };
    videoTrack->SetActive(true);
    showProgress(0);
    video = Tween::Value(this, 0, 1, seconds).OnUpdate(showProgress).OnComplete(std::move(onFinished));
}

QString TestAdScreen::StatusLine(int secondsLeft)
{
    const TestAdCaptions& captions = TestAdCaptions::Current();
    if (secondsLeft <= 0)
        return captions.rewardEarned;
    try {
        return captions.rewardComing(secondsLeft);
    } catch (const std::exception& error) {
        // A caption must never keep the video from running to its end.
        Log::Warning(QString("The test video's caption failed: ") + error.what());
        return captions.rewarded;
    }
}

void TestAdScreen::ShowDetails(const QString& text)
{
    artwork->SetActive(false);
    btnFollowAd->SetActive(false);
    txtAdStatus->SetText(text);
}

void TestAdScreen::Follow()
{
    // Disabled before the event is raised, so each screen counts one click at most.
    btnFollowAd->SetInteractable(false);
    txtFollowAd->SetText(TestAdCaptions::Current().clickCounted);
    btnFollowAd->SetAccessibleName(TestAdCaptions::Current().clickCounted);
    Clicked.Raise();
}

void TestAdScreen::Close()
{
    // Stops the countdown, so that closing early earns no reward.
    video.Cancel();
    Destroy(node());
    // This member is used after Destroy, so the code relies on the screen being deleted later and
    // not within that call.
    closed.SetResult();
}

} // namespace Platform

#include "moc_TestAdScreen.cpp"
