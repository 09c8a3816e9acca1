/*
 * Folds each reported number into a statistic's running value by its aggregate rule, and also into
 * a daily history and one child per reset period. UpdateStatistic drives this: the day's entry
 * first, then the running value, then the children that still follow, and the event last. Children
 * fold by their parent's rule but keep their own value and time stamp, so a period can end without
 * touching the total. They reach the parent through a raw pointer, which OnDeserialized sets again
 * after loading.
 */
#include "Runtime/UserDataHelpers/UserStatistic.h"

#include "Runtime/Debug/Debug.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/Misc/Utilities/Saturating.h"
#include "Runtime/Statistics/DayNumber.h"
#include "Runtime/UserDataHelpers/UserAchievements.h"

namespace Vorlane::UserDataHelpers {

namespace {

/// The first date of the calendar is a Monday.
std::int64_t WeekNumber(DateTime time)
{
    // The division drops the remainder: days 0 to 6 give week 0, and day 7, again a Monday, gives
    // week 1.
    constexpr int daysPerWeek = 7;
    return time.Ticks() / (daysPerWeek * TimeSpan::TicksPerDay);
}

/// Of several flags the shortest period counts. A new year also starts a new week.
bool InSamePeriod(StatisticResetPeriods periods, DateTime first, DateTime second)
{
    using enum StatisticResetPeriods;
    const auto has = [periods](StatisticResetPeriods flag) {
        return (qToUnderlying(periods) & qToUnderlying(flag)) != 0;
    };

    // Without this test January of two different years would match. It also splits a week at New
    // Year: 31 December 2024 and 1 January 2025 share a week number but count as different
    // periods.
    if (first.Year() != second.Year())
        return false;
    if (has(Hourly))
        return first.Date() == second.Date() && first.Hour() == second.Hour();
    if (has(Daily))
        return first.Date() == second.Date();
    if (has(Weekly))
        return WeekNumber(first) == WeekNumber(second);
    return has(Monthly) && first.Month() == second.Month();
}

} // namespace

std::optional<int> ResettableStatisticChild::GetValueOnPeriod() const
{
    return InSamePeriod(resetPeriod, DateTime::UtcNow(), lastChangeTimeStamp) ? value : std::nullopt;
}

QString ResettableStatisticChild::leaderboardName() const
{
    return parentStatistic->statTypeStr() + "_" + ToString(resetPeriod);
}

void ResettableStatisticChild::OnStatisticValueUpdated(int newValue)
{
    const std::optional<int> before = GetValueOnPeriod();
    // Once the period has ended, the old value reads as none and the fold starts afresh: under
    // Max, 50 from last week and a new 10 give 10.
    value = parentStatistic->UpdateAggregateValue(before, newValue);
    if (value != before)
        lastChangeTimeStamp = DateTime::UtcNow();
}

void ResettableStatisticChild::Dispose()
{
    // The child stays in the parent's list. The flag is not a stored field, so the parent's list
    // of periods must be renewed for the choice to outlast a restart.
    disposed = true;
    parentStatistic->RecordSubscribers();
}

bool ResettableStatisticChild::IsSynced() const
{
    const std::optional<int> current = GetValueOnPeriod();
    return current == 0 || current == lastSyncedValue;
}

void ResettableStatisticChild::Sync(bool /*silent*/)
{
    lastSyncedValue = GetValueOnPeriod();
}

// The list of periods starts empty rather than absent, since OnDeserialized takes an absent list
// to mean that all children follow.
UserStatistic::UserStatistic(const StatisticProperty& property)
    : statType(property.statType),
      aggregate(property.aggregate),
      suffix(property.suffix),
      subscribedPeriods(std::in_place),
      keepHistory(property.keepHistory)
{
}

QString UserStatistic::name() const
{
    return LocalizationController::GetString("VL_UserStatistic_" + statTypeStr());
}

void UserStatistic::SetValue(std::optional<int> newValue)
{
    if (newValue != currentValue)
        lastChangeTimeStamp = DateTime::UtcNow();
    currentValue = newValue;
}

int UserStatistic::UpdateStatistic(int newValue)
{
    if (keepHistory)
        RecordInHistory(newValue);

    const int folded = UpdateAggregateValue(currentValue, newValue);
    SetValue(folded);

    // Children get the raw number because each folds for itself: when a sum goes from 7 to 8, a
    // child must add 1, not 8.
    for (ResettableStatisticChild& child : resettableChildren) {
        if (!child.disposed)
            child.OnStatisticValueUpdated(newValue);
    }
    // Raised last, so a handler that reads the statistic finds the total, history and children
    // already updated.
    OnStatisticValueUpdated.Raise(newValue);
    return folded;
}

int UserStatistic::UpdateAggregateValue(std::optional<int> oldValue, int newValue) const
{
    // The first number is taken whole under any rule; starting from 0 would hold a Min at 0 for
    // positive numbers.
    if (!oldValue)
        return newValue;

    switch (aggregate) {
    case StatisticAggregate::Last: return newValue;
    case StatisticAggregate::Max: return std::max(*oldValue, newValue);
    case StatisticAggregate::Min: return std::min(*oldValue, newValue);
    case StatisticAggregate::Sum: return SaturatingAdd(*oldValue, newValue);
    case StatisticAggregate::Average: break; // Averages are computed when they are read.
    }
    return *oldValue;
}

int UserStatistic::GetStatisticValueSinceXDays(int noOfDays, int defaultValue) const
{
    if (!keepHistory)
        Debug::LogWarning("History was requested for statistic" + statTypeStr() + " with no history setting");

    // The default takes part in the fold: under Sum, 0 with days of 3 and 4 gives 7, but under Min
    // a default of 0 beats days of 40 and 55.
    int result = defaultValue;
    for (const StatisticHistoryItem& day : history) {
        if (DaysSince(day.daysFromMillenium) <= noOfDays)
            result = UpdateAggregateValue(result, day.value);
    }
    return result;
}

void UserStatistic::ClearOlderHistory()
{
    // With a HistoryCount of 30, an entry aged 30 days stays and one aged 31 goes.
    std::erase_if(history, [this](const auto& day) { return DaysSince(day.daysFromMillenium) > HistoryCount; });
}

bool UserStatistic::CreateResettableChildren(const std::vector<StatisticResetPeriods>& periods)
{
    const std::size_t countBefore = resettableChildren.size();
    for (const StatisticResetPeriods period : periods) {
        if (std::ranges::count(resettableChildren, period, &ResettableStatisticChild::resetPeriod) == 0)
            resettableChildren.emplace_back(*this, period);
    }
    // Measured before the removal: one child added and one removed would leave the size unchanged
    // and hide both.
    const bool added = resettableChildren.size() > countBefore;

    const auto unwanted = [&](const auto& child) { return std::ranges::count(periods, child.resetPeriod) == 0; };
    const bool removed = std::erase_if(resettableChildren, unwanted) > 0;
    RecordSubscribers();
    return added || removed;
}

bool UserStatistic::AddConnectedAchievement(const Achievement& achievement)
{
    if (std::ranges::count(connectedAchievements, achievement.nameKey, &AchievementListItem::nameKey) > 0)
        return false;
    connectedAchievements.push_back({achievement.nameKey});
    return true;
}

bool UserStatistic::IsSynced() const
{
    return currentValue == lastSyncedValue && std::ranges::all_of(resettableChildren, &ISyncable::IsSynced);
}

void UserStatistic::Sync(bool silent)
{
    if (!currentValue)
        return;
    lastSyncedValue = *currentValue;
    for (ResettableStatisticChild& child : resettableChildren)
        child.Sync(silent);
}

void UserStatistic::OnDeserialized()
{
    // The subscriptions are stored as their periods; each child subscribes again.
    for (ResettableStatisticChild& child : resettableChildren) {
        child.parentStatistic = this;
        child.disposed = subscribedPeriods && std::ranges::count(*subscribedPeriods, child.resetPeriod) == 0;
    }
    // Must follow the loop, which still reads the loaded list. It also turns an absent list into
    // an explicit one.
    RecordSubscribers();
}

void UserStatistic::RecordSubscribers()
{
    subscribedPeriods.emplace();
    for (const ResettableStatisticChild& child : resettableChildren) {
        if (!child.disposed)
            subscribedPeriods->push_back(child.resetPeriod);
    }
}

void UserStatistic::RecordInHistory(int newValue)
{
    const int today = TodayNumber();
    // Updates on the same day share an entry: two of 1 under Sum leave a single 2.
    const auto entry = std::ranges::find(history, today, &StatisticHistoryItem::daysFromMillenium);
    if (entry == history.end())
        history.push_back({newValue, today});
    else
        entry->value = UpdateAggregateValue(entry->value, newValue);
    ClearOlderHistory();
}

} // namespace Vorlane::UserDataHelpers
