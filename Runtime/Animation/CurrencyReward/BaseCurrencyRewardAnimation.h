#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Platform/Widgets/Button.h"
#include "Runtime/Rewards/Reward.h"

namespace Vorlane::Animations {

/// A pop-up that presents a reward and offers an extra one for watching a video. It grants neither.
class BaseCurrencyRewardAnimation : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_VALUE(double, fadeInDuration, 0.5)
    /// The skip button, which turns the offer down, is optional.
    TEMPLATE_REF(Button, continueButton)
    TEMPLATE_REF(Button, skipButton)
    TEMPLATE_REF(Button, extraRewardButton)

    /// Runs the pop-up until it has closed, and destroys it. True when the extra reward was earned.
    Task<bool> Play(Reward reward, Reward extra, bool closeByItself);

protected:
    void OnCreated() override;

    /// Before the pop-up fades in, and after it has faded out.
    virtual void OnOpening() = 0;
    virtual void OnClosed() {}
    virtual Task<> PlayBaseRewardAnim() = 0;
    /// Offers the extra reward if there is one, and a way to close.
    virtual Task<> RevealButtons() = 0;
    /// The video was watched: withdraws the offer and presents the extra reward.
    virtual Task<> OnExtraRewardGranted() = 0;
    virtual void RevealContinueButton() = 0;

    void SetRewards(Reward reward, Reward extra);
    /// An offer of nothing but zeros is still an offer.
    bool hasExtraReward() const { return !extraReward.Currencies.empty(); }
    void SetButtonsInteractable(bool interactable);

    Reward baseReward;
    Reward extraReward;

private:
    std::vector<Button*> Buttons() const;
    Task<> Show();
    void OnContinuePressed();
    Task<> OnExtraRewardPressed();

    bool autoContinue = false;
    bool ExtraRewardGranted = false;
    bool closed = false;
};

} // namespace Vorlane::Animations
