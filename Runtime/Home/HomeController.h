#pragma once

#include "Runtime/BaseService.h"
#include "Runtime/Home/HomeSettings.h"

namespace Vorlane::Home {

/// The value of `RCVL_HOME_CONFIG`.
struct HomeConfig {
    bool HomeEnabled = true;
    /// The very first session goes straight into a game.
    bool BypassOnFirstOpen = false;
    /// Names of game modes, and "Continue".
    std::optional<std::vector<QString>> GameModeButtonsOrder;
    std::vector<VL_Home_SecondaryButton_Type> SecondaryButtonList;

    RECORD_FIELDS(HomeEnabled, BypassOnFirstOpen, GameModeButtonsOrder, SecondaryButtonList)
};

/// The home screen's configuration, and the way back to it. The remote part is read once, at set-up.
class HomeController : public BaseService<HomeController> {
public:
    static const HomeSettings& settings() { return HomeSettings::instance(); }

    static bool HomeEnabled() { return instance().config.HomeEnabled; }
    static bool ShouldBypassHome();

    static const HomeBackgroundSettings& BackgroundSettings() { return settings().BackgroundSettings; }
    static const QString& GameModeButtonTemplate() { return settings().GameModeButtonTemplate; }
    static const QString& SecondaryButtonTemplate() { return settings().SecondaryButtonTemplate; }
    static HOME_GAME_PROMPT_TYPE HomeGamePromptType() { return settings().HomeGamePromptType; }

    /// The order of the table of modes, unless one is configured that names a mode with a button.
    static std::vector<QString> GetGameModeButtonsOrder();
    static std::vector<VL_Home_SecondaryButton_Type> GetHomeSecondaryButtons();
    static const VL_HomeContinueButtonConfig& GetContinueButtonConfig() { return settings().ContinueButtonConfig; }
    /// Null for a mode without a design.
    static const HomeGameButtonConfig* GetMainButtonDesign(const QString& gameModeName);
    static VL_HomeSecondaryButtonConfig GetSecondaryButtonDesign(VL_Home_SecondaryButton_Type type);

    /// How the running game is left for the home screen. The side menu clears it whenever the scene changes.
    static std::function<void()> BackToHomeAction() { return instance().backToHome; }
    static void SetBackToHomeAction(std::function<void()> action) { instance().backToHome = std::move(action); }
    /// Runs that action, if there is one.
    static void GoBackToHome();

protected:
    Task<> SetupInternal() override;

private:
    void LoadConfigs();

    HomeConfig config;
    std::function<void()> backToHome;
};

} // namespace Vorlane::Home
