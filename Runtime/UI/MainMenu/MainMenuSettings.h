/*
 * Holds the menu as data in two maps that share the button type as their link. A reader goes from
 * the scene to its categories and from a category to its button types, then looks up each type's
 * icon, colour and title in ItemConfigs. A look is thus written once, however many scenes use the
 * button. Each record repeats its fields in RECORD_FIELDS, so a field added to a struct belongs in
 * that list too.
 */
#pragma once

#include "Runtime/AssetBundles/ABAddress.h"
#include "Runtime/Localization/LocalizationKey.h"
#include "Runtime/Misc/VL_CustomColor.h"
#include "Runtime/Misc/VorlaneSettingsBase.h"
#include "Runtime/State/SceneController.h"

#include <map>

namespace Vorlane::UI {

NAMED_ENUM(VL_MainMenu_MenuButton_Type, Home, CrossPromotion, CustomizationStore, GameSettings, Rules, GeneralSettings,
           Statistics, RestorePurchases, Share, Help, About, RemoveAds, CustomizationStore_Refresh, DailyRewardCalendar,
           NewGame, VCStore, Settings, PlayerProfile);

struct MainMenuItemConfig {
    ABAddress IconABPath;
    VL_CustomColor IconColor;
    LocalizationKey TitleKey;

    RECORD_FIELDS(IconABPath, IconColor, TitleKey)
};

struct MainMenuCategoy {
    std::vector<VL_MainMenu_MenuButton_Type> Items;

    RECORD_FIELDS(Items)
};

struct MainMenuSceneConfig {
    std::vector<MainMenuCategoy> Categories;

    RECORD_FIELDS(Categories)
};

using MainMenuItemConfigDict = std::map<VL_MainMenu_MenuButton_Type, MainMenuItemConfig>;
using MainMenuConfigDict = std::map<GameScene, MainMenuSceneConfig>;

/// How the entries of the side menu look, and which of them each scene has.
struct MainMenuSettings : VorlaneSettingsBase<MainMenuSettings> {
    static constexpr auto reference = "mainMenuSettings";

    QString MainMenuTemplate;
    // Holds at most one look per type. The types alone do not ensure that a button listed in
    // MainMenuConfig has an entry here.
    MainMenuItemConfigDict ItemConfigs;
    MainMenuConfigDict MainMenuConfig;

    RECORD_FIELDS(MainMenuTemplate, ItemConfigs, MainMenuConfig)
};

} // namespace Vorlane::UI
