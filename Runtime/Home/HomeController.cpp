#include "Runtime/Home/HomeController.h"

#include "Platform/Data/Json.h"
#include "Runtime/Debug/Debug.h"
#include "Runtime/Misc/GameModeSettings.h"
#include "Runtime/Misc/SettingsAssets.h"
#include "Runtime/RemoteConfig/RCVorlaneInternal.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/RemoteConfig/RemoteConfigDictionary.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"

namespace Vorlane::Home {

namespace {

constexpr auto configKey = RCVorlaneInternal::RCVL_HOME_CONFIG;
/// Far more than a screen shows; a longer list would only stall the frame that builds it.
constexpr std::size_t mostButtons = 24;

/// The packaged value, whatever a server lays over it.
HomeConfig PackagedConfig()
{
    RemoteConfigDictionary packaged;
    SettingsAssets::Read("remoteConfigDefault", Slot::Of(packaged.parameters));
    return TryFromJson<HomeConfig>(packaged.TryGetRcValue(configKey).value_or("")).value_or(HomeConfig{});
}

bool StartsAGame(const QString& entry)
{
    const GameModeConfig* mode = GameModeSettings::instance().GetGameMode(entry);
    return mode && HomeController::GetMainButtonDesign(mode->Name);
}

template <class T>
void Bound(std::vector<T>& buttons, const char* what)
{
    if (buttons.size() <= mostButtons)
        return;
    Debug::LogWarning(
        Format("{0}: only the first {1} of {2} {3} are shown", ToString(configKey), mostButtons, buttons.size(), what));
    buttons.resize(mostButtons);
}

} // namespace

Task<> HomeController::SetupInternal()
{
    LoadConfigs();
    co_return;
}

void HomeController::LoadConfigs()
{
    // Logs a text that does not parse: it and an empty one give a fresh record.
    config = RemoteConfigController::GetRCValueForObject<HomeConfig>(configKey);
    if (const QString text = RemoteConfigController::GetRCValueStr(configKey); TryFromJson<HomeConfig>(text)) {
        // A field that the configuration leaves out keeps its packaged value.
        config = PackagedConfig();
        PopulateFromJson(text, config, JsonCollections::Replace);
    }

    auto& order = config.GameModeButtonsOrder;
    if (order && std::ranges::none_of(*order, StartsAGame)) {
        Debug::LogWarning(ToString(configKey) + ": GameModeButtonsOrder names no game mode with a button");
        order = PackagedConfig().GameModeButtonsOrder;
        if (order && std::ranges::none_of(*order, StartsAGame))
            order.reset(); // Every mode of the table, then.
    }
    if (order)
        Bound(*order, "game buttons");
    Bound(config.SecondaryButtonList, "secondary buttons");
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
