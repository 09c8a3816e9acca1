/*
 * Runs a reward pop-up from fade-in to destruction, leaving the look of each stage to derived
 * classes. Play is the main line: it shows the base reward, reveals the buttons or closes at once,
 * and then waits. The button handlers run beside it and report back through closed and
 * ExtraRewardGranted.
 */
#include "Runtime/Animation/CurrencyReward/BaseCurrencyRewardAnimation.h"

#include "Platform/Engine/Tween.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Ads/AdController.h"

namespace Vorlane::Animations {

namespace {

constexpr double fadeOutDuration = 0.5;

} // namespace

void BaseCurrencyRewardAnimation::OnCreated()
{
    // The buttons start hidden and locked, and it is up to the derived class to show and unlock
    // them when it reveals them. Continue and skip share one handler.
    SetButtonsInteractable(false);
    for (Button* button : Buttons()) {
        button->SetActive(false);
        if (button == extraRewardButton)
            button->Clicked.Subscribe(this, &BaseCurrencyRewardAnimation::OnExtraRewardPressed);
        else
            button->Clicked.Subscribe(this, &BaseCurrencyRewardAnimation::OnContinuePressed);
    }
}

Task<bool> BaseCurrencyRewardAnimation::Play(Reward reward, Reward extra, bool closeByItself)
{
    SetRewards(std::move(reward), std::move(extra));
    autoContinue = closeByItself;

    OnOpening();
    co_await Show();
    if (baseReward.PaysSomething())
        co_await PlayBaseRewardAnim();
    // An offer keeps the pop-up open even with autoContinue, since the player has to answer it.
    if (autoContinue && !hasExtraReward())
        OnContinuePressed();
    else
        co_await RevealButtons();
    // The flag is set at the end of the fade-out, so the node is not destroyed while it is still
    // visible.
    co_await WaitUntil([this] { return closed; });

    OnClosed();
    Destroy(node());
    co_return ExtraRewardGranted;
}

void BaseCurrencyRewardAnimation::SetRewards(Reward reward, Reward extra)
{
    baseReward = std::move(reward);
    extraReward = std::move(extra);
}

Task<> BaseCurrencyRewardAnimation::Show()
{
    node()->setOpacity(0);
    return Tween::Alpha(node(), 1, fadeInDuration).AsTask();
}

void BaseCurrencyRewardAnimation::OnContinuePressed()
{
    // Locked first, so that a second tap cannot start another fade.
    SetButtonsInteractable(false);
    Tween::Alpha(node(), 0, fadeOutDuration).OnComplete([this] { closed = true; });
}

Task<> BaseCurrencyRewardAnimation::OnExtraRewardPressed()
{
    // Closing the pop-up while the video is on its way would leave it unpaid.
    SetButtonsInteractable(false);
    const Task<bool> video = Ads::AdController::RequestRewardedVideo("bonus", "bonus", Ads::RewardedPlacement::N_RW3);
    co_await Settled(video);
    // A failed request and a video that earned nothing are treated alike: the offer stays and can
    // be tried again.
    if (!video.HasSucceeded() || !video.Result()) {
        SetButtonsInteractable(true);
        co_return;
    }
    // Earned once it has been shown, not when the video ends.
    co_await OnExtraRewardGranted();
    // Set before closing, because Play returns this flag. The buttons are still locked at this
    // point, so RevealContinueButton has to unlock the one it shows.
    ExtraRewardGranted = true;
    if (autoContinue)
        OnContinuePressed();
    else
        RevealContinueButton();
}

void BaseCurrencyRewardAnimation::SetButtonsInteractable(bool interactable)
{
    for (Button* button : Buttons())
        button->SetInteractable(interactable);
}

std::vector<Button*> BaseCurrencyRewardAnimation::Buttons() const
{
    std::vector<Button*> buttons{continueButton, skipButton, extraRewardButton};
    // Buttons that the template does not set are dropped, so the loops need no null checks.
    std::erase(buttons, nullptr);
    return buttons;
}

} // namespace Vorlane::Animations

#include "moc_BaseCurrencyRewardAnimation.cpp"
