/*
 * Derives goals, awards and titles from the present value of a statistic, so the achievement
 * itself keeps no progress. `timesCompleted` turns that value into a count, and `ThresholdOf`
 * turns the count back into a goal. The statistic is read through `UserData`, whose first use
 * loads the saved records.
 */
#include "Runtime/UserDataHelpers/UserAchievements.h"

#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"

namespace Vorlane::UserDataHelpers {

namespace {

int ProgressOf(const Achievement& achievement)
{
    return UserData::userStats().GetStatValue(achievement.matchingStatistic, 0);
}

/// The value at which the achievement is completed for the given time.
int ThresholdOf(const Achievement& achievement, std::int64_t times)
{
    if (achievement.recurringThreshold == 0)
        return achievement.threshold;
    // With `recurringThreshold` 10 and `threshold` 35, a value of 25 means two completions and a
    // next goal of 30; at 30 the next goal is 35, not 40. The product is 64-bit, so it cannot wrap
    // before it is narrowed.
    return std::min(SaturatingAdd(0, times * achievement.recurringThreshold), achievement.threshold);
}

QString TitleOf(const Achievement& achievement, int threshold)
{
    return LocalizationController::GetString("VL_Achievements_" + achievement.nameKey,
                                             {achievement.achievementName, QString::number(threshold)});
}

} // namespace

int Achievement::effectiveThreshold() const
{
    return ThresholdOf(*this, timesCompleted() + 1LL);
}

int Achievement::effectiveCompletedThreshold() const
{
    return ThresholdOf(*this, timesCompleted());
}

int Achievement::timesCompleted() const
{
    if (recurringThreshold != 0)
        return ProgressOf(*this) / recurringThreshold;
    return ProgressOf(*this) >= threshold ? 1 : 0;
}

int Achievement::amountAwarded() const
{
    return SaturatingAdd(0, std::int64_t{awardAmount} * timesCompleted());
}

// A running total, not one award: with 5 per completion and two completions, this gives 15.
int Achievement::amountToAward() const
{
    return SaturatingAdd(amountAwarded(), awardAmount);
}

// With positive thresholds, a recurring achievement counts as completed only at `threshold`, since
// until then the next goal lies above the value.
bool Achievement::Completed() const
{
    return ProgressOf(*this) >= effectiveThreshold();
}

float Achievement::GetProgressPerc() const
{
    constexpr float complete = 100;
    const int goal = effectiveThreshold();
    return goal == 0 ? complete : static_cast<float>(ProgressOf(*this)) / static_cast<float>(goal) * complete;
}

QString Achievement::localizedAchievementName() const
{
    return TitleOf(*this, effectiveThreshold());
}

QString Achievement::localizedCompletedAchievementName() const
{
    return TitleOf(*this, effectiveCompletedThreshold());
}

void Achievement::CopyFromObject(const QString& key, const Achievement& source)
{
    *this = source;
    // After the copy, which would otherwise overwrite the key.
    nameKey = key;
}

void UserAchievements::OnCreated()
{
    Debug::Log("Creating User Achievements");
}

} // namespace Vorlane::UserDataHelpers
