#include "Platform/Services/Ads/TestAdScreen.h"

#include "Platform/Data/Format.h"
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
    const auto showProgress = [this, seconds](double progress) {
        const TestAdCaptions& captions = TestAdCaptions::Current();
        videoProgress->SetFillAmount(progress);
        txtAdStatus->SetText(progress < 1 ? Format(captions.rewardComing, qCeil(seconds * (1 - progress)))
                                          : captions.rewardEarned);
    };
    videoTrack->SetActive(true);
    showProgress(0);
    video = Tween::Value(this, 0, 1, seconds).OnUpdate(showProgress).OnComplete(std::move(onFinished));
}

void TestAdScreen::ShowDetails(const QString& text)
{
    artwork->SetActive(false);
    btnFollowAd->SetActive(false);
    txtAdStatus->SetText(text);
}

void TestAdScreen::Follow()
{
    btnFollowAd->SetInteractable(false);
    txtFollowAd->SetText(TestAdCaptions::Current().clickCounted);
    btnFollowAd->SetAccessibleName(TestAdCaptions::Current().clickCounted);
    Clicked.Raise();
}

void TestAdScreen::Close()
{
    video.Cancel();
    Destroy(node());
    closed.SetResult();
}

} // namespace Platform

#include "moc_TestAdScreen.cpp"
