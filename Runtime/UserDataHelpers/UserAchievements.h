#pragma once

#include "Runtime/AssetBundles/ABAddress.h"
#include "Runtime/Files/SaveableUserProperty.h"
#include "Runtime/Statistics/UserGameStatisticType.h"

namespace Vorlane::UserDataHelpers {

/// A goal on a statistic: reached once at `threshold`, or again at every `recurringThreshold` on the way there.
struct Achievement {
    /// The next value to reach.
    int effectiveThreshold() const;
    /// The value reached last.
    int effectiveCompletedThreshold() const;
    int timesCompleted() const;
    int amountAwarded() const;
    int amountToAward() const;
    bool Completed() const;
    float GetProgressPerc() const;
    QString localizedAchievementName() const;
    QString localizedCompletedAchievementName() const;

    void CopyFromObject(const QString& key, const Achievement& source);

    QString nameKey;
    QString achievementName;
    UserGameStatisticType matchingStatistic{};
    int threshold = 0;
    ABAddress iconAB;
    int awardAmount = 0;
    bool incrementAwardAmount = false;
    /// 0 for a one-off achievement.
    int recurringThreshold = 0;

    RECORD_FIELDS(nameKey, achievementName, matchingStatistic, threshold, iconAB, awardAmount, incrementAwardAmount,
                  recurringThreshold)
};

/// The file "Achievements", which only older builds wrote.
class UserAchievements : public SaveableUserProperty<UserAchievements> {
public:
    void OnCreated() override;

    std::vector<Achievement> items;

    RECORD_FIELDS(items, objectFile)
};

} // namespace Vorlane::UserDataHelpers
