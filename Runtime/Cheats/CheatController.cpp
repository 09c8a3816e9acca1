/*
 * Decides whether a power-up may be used and collects its price. A request checks that the
 * power-up is active, may show a first-time explanation, takes payment and then records the use; a
 * refusal at one step ends it. SetupInternal loads the prices and the list of video-only power-ups
 * into the single instance, where the static methods read them, so until it has run no power-up is
 * active. The names of texts and pictures are derived from the power-up's name.
 */
#include "Runtime/Cheats/CheatController.h"

#include "Runtime/Ads/AdController.h"
#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/AssetBundles/ABAddress.h"
#include "Runtime/Currencies/VirtualCurrenciesController.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/Statistics/ScreenType.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/UI/VL_ConfirmationPopup.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Runtime/UserDataHelpers/UserTutorial.h"

namespace Vorlane::Cheats {
namespace {

using Currencies::VirtualCurrencyType;

constexpr CheatConfig unknownCheat{.Active = false, .Amount = 1};
constexpr QStringView cheatNamePrefix = u"PWR";

QString ExplanationText(const QString& cheatName, const QString& piece)
{
    return LocalizationController::GetString(
        Format("VL_TutorialPwrPopup_{0}_{1}", CheatController::GetCheatNameCamelCase(cheatName), piece));
}

ABAddress ExplanationPicture(const QString& cheatName)
{
    QStringList pieces{"TutorialPwrPopup_Img", CheatController::GetCheatNameCamelCase(cheatName),
                       CheatController::GetCheatCostCamelCaseSuffix(cheatName)};
    // Without a suffix the empty piece would leave a trailing dash. PWR_EXTRA_ROLL priced in gems
    // gives TutorialPwrPopup_Img-ExtraRoll-Gems, and with a price of 0 just
    // TutorialPwrPopup_Img-ExtraRoll.
    pieces.removeAll({});
    return {"cheattutorial", pieces.join('-')};
}

} // namespace

Task<> CheatController::SetupInternal()
{
    rewardedVideoCheats =
        RemoteConfigController::GetRCValueForStruct<QStringList>(RCVorlaneInternal::RCVL_CHEATS_REWARDEDVIDEO);
    cheatSettings = RemoteConfigController::GetRCValueForStruct(RCVorlaneInternal::RCVL_CHEATS_CONFIG,
                                                                CheatsSettings::instance().CheatConfigs);
    co_return;
}

// The name is taken by value because the caller's string may be gone by the time the coroutine
// resumes from a wait.
Task<bool> CheatController::RequestToUseCheatAsync(QString cheatName)
{
    if (!IsCheatActive(cheatName))
        co_return false;
    // Asked before paying, so a player who cancels the explanation has spent nothing.
    if (NeedsExplaining(cheatName) && !co_await DisplayCheatTutorial(cheatName))
        co_return false;

    const bool paid = co_await Pay(cheatName);
    // Recorded only after payment. The value is the configured amount, whichever way the use was
    // paid.
    if (paid)
        OnCheatUsed(cheatName, GetCheatVCCost(cheatName));
    co_return paid;
}

Task<> CheatController::RequestToUseCheat(QString cheatName, std::function<void(bool granted)> resultCallback)
{
    resultCallback(co_await RequestToUseCheatAsync(std::move(cheatName)));
}

bool CheatController::NeedsExplaining(const QString& cheatName)
{
    // The flag defaults to false, so without a remote value players go straight to payment.
    return RemoteConfigController::GetRCValueForGeneric(RCVorlaneInternal::RCVL_CHEATS_TUTORIAL_ENABLED, false) &&
           !UserData::userTutorial().IsPlayerTutoredOnCheat(cheatName);
}

Task<bool> CheatController::DisplayCheatTutorial(QString cheatName)
{
    const QString screen =
        Format("{0}_{1}", ToString(ScreenType::CHEAT_TUTORIAL), GetCheatNameCamelCase(cheatName).toUpper());
    const ConfirmationOption answer = co_await UI::ModalManager::RequestConfirmationPrompt(
                                          GetCheatTitle(cheatName), GetCheatMessage(cheatName),
                                          ConfirmationOption::OK | ConfirmationOption::Cancel, screen)
                                          .SetImage(ExplanationPicture(cheatName), true, false, false)
                                          .SetHighlightedOption(ConfirmationOption::OK)
                                          .ShowAsync();
    // Registered for either answer: after Cancel the next request skips the explanation and goes
    // on to payment.
    UserData::userTutorial().RegisterCheatTutored(cheatName);
    co_return answer == ConfirmationOption::OK;
}

// Tries the ways to pay in turn. A video-only power-up goes straight to the video; otherwise
// currency is spent, and a failed spend leads to the video if the price allows that fallback, or
// ends with false if it does not.
Task<bool> CheatController::Pay(QString cheatName)
{
    if (!IsRewardedVideoCheat(cheatName)) {
        const CheatConfig price = ConfigOf(cheatName);
        const bool openStoreOnFailure = !price.RewardedVideoFallbackCost;
        const bool spent = co_await Currencies::VirtualCurrenciesController::RequestToSpendVC(
            price.Currency, "Cheat", cheatName, price.Amount, openStoreOnFailure);
        if (spent || !price.RewardedVideoFallbackCost)
            co_return spent;
    }
    co_return co_await Ads::AdController::RequestRewardedVideo("cheat", cheatName, Ads::RewardedPlacement::N_RW2);
}

void CheatController::OnCheatUsed(const QString& cheatName, int vcValue)
{
    UserData::userStats().GetUserStatistic(UserGameStatisticType::Power_Used)->UpdateStatistic(1);
    UserData::userStats().Save();
    AnalyticsController::OnCheatUsed(cheatName, vcValue);
}

CheatConfig CheatController::ConfigOf(const QString& cheatName)
{
    const auto& configs = instance().cheatSettings;
    const auto config = configs.find(cheatName);
    return config == configs.end() ? unknownCheat : config->second;
}

bool CheatController::IsRewardedVideoCheat(const QString& cheatName)
{
    return instance().rewardedVideoCheats.contains(cheatName);
}

VirtualCurrencyType CheatController::GetCheatCurrency(const QString& cheatName)
{
    return ConfigOf(cheatName).Currency;
}

// A free power-up and one on the video list do not count as priced in gems, whatever their
// configured currency.
bool CheatController::IsPricedInGems(const QString& cheatName)
{
    return !IsRewardedVideoCheat(cheatName) && GetCheatCurrency(cheatName) == VirtualCurrencyType::GEMS &&
           GetCheatVCCost(cheatName) > 0;
}

QString CheatController::GetCheatNameCamelCase(const QString& cheatName)
{
    QString camelCase;
    // PWR_EXTRA_ROLL becomes PwrExtraRoll here, and cutting the three letters of the prefix leaves
    // ExtraRoll. The cut does not look at the letters, so names have to start with PWR.
    for (const QString& word : cheatName.split('_'))
        camelCase += word.left(1).toUpper() + word.mid(1).toLower();
    return camelCase.mid(cheatNamePrefix.size());
}

QString CheatController::GetCheatCostCamelCaseSuffix(const QString& cheatName)
{
    if (IsRewardedVideoCheat(cheatName))
        return "RewardedVideo";
    return IsPricedInGems(cheatName) ? "Gems" : "";
}

QString CheatController::GetCheatTitle(const QString& cheatName)
{
    return ExplanationText(cheatName, "Title");
}

QString CheatController::GetCheatMessage(const QString& cheatName)
{
    return ExplanationText(cheatName, "Body");
}

} // namespace Vorlane::Cheats
