#include "Platform/Services/Ads/TestAdScreen.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/TemplateType.h"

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
}

void TestAdScreen::PlayVideo(double seconds, std::function<void()> onFinished)
{
    const auto showProgress = [this, seconds](double progress) {
        videoProgress->SetFillAmount(progress);
        txtAdStatus->SetText(progress < 1 ? Format("Your reward comes in {0} s", qCeil(seconds * (1 - progress)))
                                          : "Reward earned. Close the ad to collect it.");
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
