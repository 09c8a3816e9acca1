#pragma once

#include "Runtime/AssetBundles/ABAddress.h"
#include "Runtime/Localization/LocalizationKey.h"
#include "Runtime/Misc/VL_CustomColor.h"
#include "Runtime/Misc/VorlaneSettingsBase.h"

#include <map>

namespace Vorlane::Home {

/// What a game button asks first: nothing, whether to continue when there is a saved game, or always, with the rules.
NAMED_ENUM(HOME_GAME_PROMPT_TYPE, NONE, AUTO, RULES);

NAMED_ENUM(VL_Home_SecondaryButton_Type, MoreGames, Customization, InviteFriends, Statistics, Achievements,
           GameSettings, Leaderboards, Challenges, RemoveAds, Rules, PlayerProfile);

struct HomeBackgroundSettings {
    ABAddress BackgroundImage;
    /// A colour text; see `ColorPalette`.
    QString BackgroundColor = "#FFFFFF";

    RECORD_FIELDS(BackgroundImage, BackgroundColor)
};

struct HomeButtonDesign {
    static HomeButtonDesign Default() { return {}; }

    ABAddress Icon;
    /// None leaves the template's colour.
    std::optional<VL_CustomColor> Color;
    std::optional<VL_CustomColor> BorderColor;

    RECORD_FIELDS(Icon, Color, BorderColor)
};

struct VL_HomeMainButtonConfig {
    HomeButtonDesign Appearance;
    LocalizationKey HomeTitle;
    /// The mode's title in the popup that offers to continue.
    LocalizationKey PopupTitle;

    RECORD_FIELDS(Appearance, HomeTitle, PopupTitle)
};

struct HomeGameButtonConfig : VL_HomeMainButtonConfig {
    LocalizationKey PopupDescription;
    LocalizationKey RulesText;
    /// The key under which the settings hold this record.
    QString GameModeName;

    void ListFields(auto& fields)
    {
        VL_HomeMainButtonConfig::ListFields(fields);
        fields(FIELDS(PopupDescription, RulesText));
    }
};

using VL_HomeContinueButtonConfig = VL_HomeMainButtonConfig;

struct VL_HomeSecondaryButtonConfig {
    static VL_HomeSecondaryButtonConfig Default() { return {HomeButtonDesign::Default()}; }

    HomeButtonDesign Appearance;

    RECORD_FIELDS(Appearance)
};

using HomeMainButtonConfigDictionary = std::map<QString, HomeGameButtonConfig>;
using HomeSecondaryButtonDesignDictionary = std::map<VL_Home_SecondaryButton_Type, VL_HomeSecondaryButtonConfig>;

/// How the home screen and its buttons look. Which buttons it has is up to `HomeConfig`.
struct HomeSettings : VorlaneSettingsBase<HomeSettings> {
    static constexpr auto reference = "homeSettings";

    HOME_GAME_PROMPT_TYPE HomeGamePromptType = HOME_GAME_PROMPT_TYPE::AUTO;
    VL_HomeContinueButtonConfig ContinueButtonConfig;
    HomeMainButtonConfigDictionary GameButtonsConfig;
    HomeSecondaryButtonDesignDictionary SecondaryButtons;
    HomeBackgroundSettings BackgroundSettings;
    QString GameModeButtonTemplate;
    QString SecondaryButtonTemplate;

    RECORD_FIELDS(HomeGamePromptType, ContinueButtonConfig, GameButtonsConfig, SecondaryButtons, BackgroundSettings,
                  GameModeButtonTemplate, SecondaryButtonTemplate)

    void OnDeserialized()
    {
        for (auto& [mode, button] : GameButtonsConfig)
            button.GameModeName = mode;
    }
};

} // namespace Vorlane::Home
