#include "Runtime/Home/HomeController.h"

#include "Runtime/Misc/GameModeSettings.h"
#include "Runtime/RemoteConfig/RCVorlaneInternal.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"

namespace Vorlane::Home {

Task<> HomeController::SetupInternal()
{
    LoadConfigs();
    co_return;
}

void HomeController::LoadConfigs()
{
    config = RemoteConfigController::GetRCValueForObject<HomeConfig>(RCVorlaneInternal::RCVL_HOME_CONFIG);
}

bool HomeController::ShouldBypassHome()
{
    const auto& statistics = UserData::userStats();
    return instance().config.BypassOnFirstOpen && statistics.IsFirstOpenEver() && statistics.IsFirstDailySession;
}

std::vector<QString> HomeController::GetGameModeButtonsOrder()
{
    std::vector<QString> tableOrder;
    std::ranges::transform(GameModeSettings::instance().GameModes, std::back_inserter(tableOrder),
                           &GameModeConfig::Name);
    return instance().config.GameModeButtonsOrder.value_or(tableOrder);
}

std::vector<VL_Home_SecondaryButton_Type> HomeController::GetHomeSecondaryButtons()
{
    return instance().config.SecondaryButtonList;
}

const HomeGameButtonConfig* HomeController::GetMainButtonDesign(const QString& gameModeName)
{
    const auto found = settings().GameButtonsConfig.find(gameModeName);
    return found == settings().GameButtonsConfig.end() ? nullptr : &found->second;
}

VL_HomeSecondaryButtonConfig HomeController::GetSecondaryButtonDesign(VL_Home_SecondaryButton_Type type)
{
    const auto found = settings().SecondaryButtons.find(type);
    return found == settings().SecondaryButtons.end() ? VL_HomeSecondaryButtonConfig::Default() : found->second;
}

void HomeController::GoBackToHome()
{
    // A copy, since leaving the scene clears the stored action while it runs.
    if (const auto action = BackToHomeAction())
        action();
}

} // namespace Vorlane::Home
