#pragma once

#include "Runtime/Statistics/UserGameStatisticType.h"

namespace Vorlane {

namespace Customization {
class UserCustomization;
}

namespace UserDataHelpers {
struct Achievement;
class UserAchievements;
class UserLocalization;
class UserPreferences;
class UserStatistics;
class UserTutorial;
class UserUniqueID;
class UserWallet;
} // namespace UserDataHelpers

/// Holds the player's saved records for the run of the app. Each record saves itself when it changes.
class UserData {
public:
    /// Loads or creates every record and starts the session; does nothing the second time. An earlier use of a record
    /// calls it. Files that cannot be read or written are logged, and the records then live in memory.
    static void LoadAll();

    static UserDataHelpers::UserUniqueID& uniqueId();
    static UserDataHelpers::UserPreferences& preferences();
    static UserDataHelpers::UserWallet& wallet();
    static UserDataHelpers::UserStatistics& userStats();
    static UserDataHelpers::UserLocalization& userLocalization();
    static UserDataHelpers::UserTutorial& userTutorial();
    static UserDataHelpers::UserAchievements& achievements();
    static Customization::UserCustomization& customization();

    /// Whether the app has been updated since it was installed.
    static bool OldUser();

    static QString playfabPlayerId();

    static void AddConnectedAchievementToStatistic(const UserDataHelpers::Achievement& achievement,
                                                   UserGameStatisticType statistic);
    static void AchievementCompleted(const UserDataHelpers::Achievement& achievement);
};

} // namespace Vorlane
