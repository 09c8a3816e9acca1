#pragma once

#include "Runtime/Animation/CurrencyReward/BaseCurrencyRewardAnimation.h"
#include "Runtime/Currencies/UI/VCDisplayer.h"

namespace Vorlane::Animations {

class VCRewardAnimationItem;

/// The pop-up for any mix of currencies: they burst in together, then fly to the counter strip one after the other.
class DynamicVCRewardAnimation : public BaseCurrencyRewardAnimation {
    Q_OBJECT

public:
    /// Its first child holds the spot for one currency, its second the spots for two, and so on.
    TEMPLATE_REF(Node, virtualCurrenciesAnchorRoot)
    /// By default the top bar's.
    TEMPLATE_REF(Vorlane::Currencies::UI::VCDisplayer, vcDisplayer)

private:
    void OnOpening() override;
    void OnClosed() override;
    Task<> PlayBaseRewardAnim() override { return Present(baseReward); }
    Task<> RevealButtons() override;
    Task<> OnExtraRewardGranted() override;
    void RevealContinueButton() override;

    Task<> PlayExtraRewardAnim() { return Present(extraReward); }
    Task<> Present(Reward reward);
    /// The layout of spots for that many currencies.
    Node* GetVCAnchors(std::size_t numberOfCurrencies) const;
    void SpawnCurrencies(const CurrencyAmounts& currencies);
    void SpawnCurrency(Node* anchor, Currencies::VirtualCurrencyType vcType, int amount);
    Task<> RevealCurrencies();
    Task<> AnimateCurrencies();

    std::vector<VCRewardAnimationItem*> vcItems;
};

} // namespace Vorlane::Animations
