/*
 * Shows the gem balance and plays out each change of it while enabled: the icon shakes, a floating
 * amount moves past, and the balance text follows partway through. A change arrives with its
 * difference, waits a short delay, and then runs either the gain or the spend coroutine, whose
 * task is kept so that a newer change can cancel it. The balance text is read afresh from the
 * currencies controller rather than summed from the differences. The ads subscription is separate,
 * made once at creation.
 */
#include "Runtime/CurrenciesStore/UI/Gems/GemsDisplay.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Ads/AdController.h"
#include "Runtime/Currencies/VirtualCurrenciesController.h"
#include "Runtime/IAP/IAPController.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/VorlaneAdapter.h"

#include <numbers>

namespace Vorlane::CurrenciesStore {

TEMPLATE_TYPE(GemsDisplay);

using Currencies::VirtualCurrenciesController;
using Currencies::VirtualCurrencyType;

namespace {

constexpr double changeDelaySeconds = 0.5;
constexpr double balancePulseSeconds = 0.5;
/// How much of the gain's animation has played when the balance follows.
constexpr double gainShareBeforeBalance = 0.8;

} // namespace

void GemsDisplay::OnCreated()
{
    SetActive(true);
    if (btnGoToStore)
        btnGoToStore->Clicked.Subscribe(this, [] { UI::ModalManager::RequestVCStore().Forget(); });
    if (removeAdsShortcut)
        removeAdsShortcut->Clicked.Subscribe(this, &GemsDisplay::OnRemoveAdsButtonClicked);
    Ads::AdController::AdsEnabledChange.Subscribe(this, &GemsDisplay::OnAdsEnabledChange);
    // Called by hand to set the first state. With ads on but no product that removes them the
    // argument is false as well, so the shortcut is hidden in that case too.
    OnAdsEnabledChange(Ads::AdController::AdsEnabled() && IAP::IAPController::RemoveAdsProductExist());
}

void GemsDisplay::SetActive(bool active)
{
    visibleRoot->SetActive(active && VorlaneAdapter::GemEnabled());
}

void GemsDisplay::OnEnabled()
{
    VirtualCurrenciesController::VCAmountChanged.Subscribe(this, &GemsDisplay::OnVCAmountChanged);
    // Changes made while the counter was disabled were not heard, so the text catches up here.
    ShowBalance();
}

void GemsDisplay::OnDisabled()
{
    VirtualCurrenciesController::VCAmountChanged.Unsubscribe(this);
}

void GemsDisplay::OnVCAmountChanged(const Currencies::VirtualCurrency& currency, int diff)
{
    if (currency.shortCode != GetStringValue(VirtualCurrencyType::GEMS))
        return;
    // With no difference there is nothing to animate, but the balance is still written again.
    if (diff == 0)
        ShowBalance();
    else
        Tween::DelayedCall(this, changeDelaySeconds, [this, diff] { AnimateChange(diff); });
}

void GemsDisplay::OnAdsEnabledChange(bool adsEnabled)
{
    if (adsEnabled)
        return;
    if (removeAdsShortcut)
        removeAdsShortcut->SetActive(false);
    visibleRoot->SetAnchoredPosition({});
}

void GemsDisplay::OnRemoveAdsButtonClicked()
{
    IAP::IAPController::RequestRemoveAds();
}

void GemsDisplay::AnimateChange(int diff)
{
    // An older coroutine left running could go on to hide the label that the newer change is
    // using.
    changeAnimation.Cancel();
    AnimateIcon();
    changeAnimation = diff > 0 ? AnimateGain(diff) : AnimateSpend(diff);
}

Task<> GemsDisplay::AnimateGain(int diff)
{
    ShowChange(Format("+{0}", diff), -txtGemsAnimated->parentItem()->height() / 2, /*clipped=*/false);
    // With the default duration of 0.8 seconds the balance follows after 0.64, while the label is
    // still on its way.
    Tween::DelayedCall(this, creditTxtAnimDuration * gainShareBeforeBalance, [this] { RefreshBalance(); });
    Tween::Alpha(txtGemsAnimated, 0, creditTxtAnimDuration);
    co_await Tween::MoveY(txtGemsAnimated, 0, creditTxtAnimDuration);
    txtGemsAnimated->SetActive(false);
}

Task<> GemsDisplay::AnimateSpend(int diff)
{
    const double height = txtGemsAnimated->parentItem()->height();
    const double half = debitTxtAnimDuration / 2;
    ShowChange(QString::number(diff), 0, /*clipped=*/true);
    // In a parent 40 high the label goes from 0 to -20, the balance changes, and the label fades
    // out on its way to -40.
    co_await Tween::MoveY(txtGemsAnimated, -height / 2, half).Ease(Ease::OutQuad);
    RefreshBalance();
    Tween::Alpha(txtGemsAnimated, 0, half).Ease(Ease::InQuad);
    co_await Tween::MoveY(txtGemsAnimated, -height, half).Ease(Ease::InQuad);
    txtGemsAnimated->SetActive(false);
}

void GemsDisplay::AnimateIcon()
{
    Tween::CancelAll(imgGems);
    imgGems->setScale(gemImgScaleAmount);
    Tween::Scale(imgGems, 1, gemImgAnimDuration / 2);
    // The phase covers whole turns, so the sine ends at zero: five shakes run it to 10 pi, and the
    // icon swings between -10 and 10 degrees by default.
    Tween::Value(imgGems, 0, gemImgShakeCount * 2 * std::numbers::pi, gemImgAnimDuration)
        .OnUpdate([this](double phase) { imgGems->setRotation(gemImgShakeDeg * std::sin(phase)); })
        .OnComplete([this] { imgGems->setRotation(0); });
}

void GemsDisplay::ShowChange(const QString& text, double y, bool clipped)
{
    // Tweens left from the last change would go on moving and fading the label after it is reset
    // below.
    Tween::CancelAll(txtGemsAnimated);
    txtGemsAnimated->parentItem()->setClip(clipped);
    txtGemsAnimated->SetText(text);
    txtGemsAnimated->SetAnchoredPosition({0, y});
    txtGemsAnimated->setOpacity(1);
    txtGemsAnimated->SetActive(true);
}

void GemsDisplay::ShowBalance()
{
    txtGems->SetText(QString::number(VirtualCurrenciesController::GetCurrency(VirtualCurrencyType::GEMS).amount()));
}

void GemsDisplay::RefreshBalance()
{
    ShowBalance();
    Tween::CancelAll(txtGems);
    txtGems->setScale(gemImgScaleAmount);
    Tween::Scale(txtGems, 1, balancePulseSeconds);
}

} // namespace Vorlane::CurrenciesStore

#include "moc_GemsDisplay.cpp"
