#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Runtime/Currencies/VirtualCurrency.h"
#include "Runtime/Namespaces.h"

namespace Vorlane::CurrenciesStore {

/// A compact gem counter for any screen. It animates every gain and spend, opens the store, and carries a shortcut to
/// the removal of ads.
class GemsDisplay : public Behaviour {
    Q_OBJECT

public:
    /// It stays hidden while gems are switched off.
    void SetActive(bool active);

    /// Everything that can be seen of the counter.
    TEMPLATE_REF(Platform::Node, visibleRoot)
    TEMPLATE_REF(Platform::Label, txtGems)
    TEMPLATE_REF(Platform::Node, imgGems)
    /// The floating change, which moves within its parent.
    TEMPLATE_REF(Platform::Label, txtGemsAnimated)
    /// These two are optional.
    TEMPLATE_REF(Platform::Button, btnGoToStore)
    TEMPLATE_REF(Platform::Button, removeAdsShortcut)
    TEMPLATE_VALUE(double, creditTxtAnimDuration, 0.8)
    TEMPLATE_VALUE(double, debitTxtAnimDuration, 0.8)
    TEMPLATE_VALUE(int, gemImgShakeCount, 5)
    TEMPLATE_VALUE(double, gemImgScaleAmount, 1.2)
    TEMPLATE_VALUE(double, gemImgShakeDeg, 10)
    TEMPLATE_VALUE(double, gemImgAnimDuration, 1)

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnVCAmountChanged(const Currencies::VirtualCurrency& currency, int diff);
    void OnAdsEnabledChange(bool adsEnabled);
    void OnRemoveAdsButtonClicked();

    void AnimateChange(int diff);
    Task<> AnimateGain(int diff);
    Task<> AnimateSpend(int diff);
    void AnimateIcon();
    void ShowChange(const QString& text, double y, bool clipped);
    void ShowBalance();
    void RefreshBalance();

    Task<> changeAnimation;
};

} // namespace Vorlane::CurrenciesStore
