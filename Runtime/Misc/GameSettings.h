#pragma once

#include "Runtime/Common.h"
#include "Runtime/Misc/VL_CardItem.h"
#include "Runtime/Misc/VorlaneSettingsBase.h"
#include "Runtime/Statistics/StatisticProperty.h"

namespace Vorlane {

struct NotificationsSettings;

struct RC_GameEnum {
    QString key;
    QString value = {};

    RECORD_FIELDS(key, value)
};

/// What the framework needs to know about the game that it runs.
struct GameSettings : VorlaneSettingsBase<GameSettings> {
    static constexpr auto reference = "gameSettings";

    /// The product's name, the same in every language.
    QString gameName;
    /// The app's identifier in the stores.
    QString bundleId;
    /// The text key of the game's name.
    QString gameTypeKey;
    QString LoadingScreenSFX;

    /// The bundles of the customization categories.
    QString backgroundBundleName;
    QString customPiecesBundleName;
    QString additionalCustomPiecesBundleName;

    /// The template that replaces the framework's statistics sheet; empty for none.
    QString statisticsBottomSheetTemplateOverride;
    /// Shared when no invite link is to be had.
    QString ktrShareLinkFallback;
    ScreenOrientationSimple OrientationOnPhones = ScreenOrientationSimple::Portrait;
    ScreenOrientationSimple OrientationOnTablets = ScreenOrientationSimple::Portrait;

    std::vector<VL_CardItem> gameRules;
    std::vector<VL_CardItem> moreAboutGems;

    /// The framework's statistics that the player is shown, in order.
    std::vector<UserGameStatisticType> statsToShow;
    /// The statistic that also keeps values per period, and the flags of those periods.
    UserGameStatisticType leaderboardStatistic = UserGameStatisticType::Highscore;
    StatisticResetPeriods leaderboardResetPeriods{};

    /// Null for a game without statistics of its own.
    const GameStatisticsSettingsBase* gameSpecificStatistics() const;
    const NotificationsSettings& notificationSettings() const;
    std::vector<StatisticResetPeriods> ReturnSelectedResetLeaderboardPeriods() const;
    /// The all-time leaderboard, then one per period: "Highscore", "Highscore_Weekly".
    QStringList GetAllLeaderboards() const;
    /// The framework's remote-configuration keys, without values.
    static std::vector<RC_GameEnum> GetEnumValues();

    void ListFields(auto& fields)
    {
        fields(FIELDS(gameName, bundleId, gameTypeKey, LoadingScreenSFX));
        fields(FIELDS(backgroundBundleName, customPiecesBundleName, additionalCustomPiecesBundleName));
        fields(FIELDS(statisticsBottomSheetTemplateOverride, ktrShareLinkFallback));
        fields(FIELDS(gameRules, moreAboutGems));
        fields(FIELDS(statsToShow, leaderboardStatistic, leaderboardResetPeriods));
        fields(FIELDS(OrientationOnPhones, OrientationOnTablets));
    }
};

} // namespace Vorlane
