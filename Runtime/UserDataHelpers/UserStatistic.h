#pragma once

#include "Platform/Data/DateTime.h"
#include "Platform/Data/Record.h"
#include "Platform/Engine/Event.h"
#include "Runtime/Files/ISyncable.h"
#include "Runtime/Statistics/StatisticProperty.h"

namespace Vorlane::UserDataHelpers {

struct Achievement;
class UserStatistic;

/// A statistic's value on one local day.
struct StatisticHistoryItem {
    int value = 0;
    int daysFromMillenium = 0;

    RECORD_FIELDS(value, daysFromMillenium)
};

/// An achievement attached to a statistic.
struct AchievementListItem {
    QString nameKey;
    int timesCompleted = 0;

    RECORD_FIELDS(nameKey, timesCompleted)
};

/// A statistic's value within the current UTC hour, day, week or month.
class ResettableStatisticChild : public ISyncable {
public:
    ResettableStatisticChild() = default;
    ResettableStatisticChild(UserStatistic& parent, StatisticResetPeriods period)
        : resetPeriod(period), parentStatistic(&parent)
    {
    }

    /// None once the period of the last change has ended.
    std::optional<int> GetValueOnPeriod() const;
    QString leaderboardName() const;

    void OnStatisticValueUpdated(int newValue);
    /// Stops following the parent's updates, also after a restart.
    void Dispose();

    bool IsSynced() const override;
    void Sync(bool silent) override;

    RECORD_FIELDS(resetPeriod, value, lastSyncedValue, lastChangeTimeStamp, parentStatistic)

private:
    friend UserStatistic;

    StatisticResetPeriods resetPeriod{};
    std::optional<int> value;
    std::optional<int> lastSyncedValue;
    DateTime lastChangeTimeStamp{2000, 1, 1};
    UserStatistic* parentStatistic = nullptr;
    bool disposed = false;
};

/// One named statistic: a value folded by an aggregate rule, its daily history and its period values.
class UserStatistic : public ISyncable {
public:
    UserStatistic() = default;
    explicit UserStatistic(const StatisticProperty& property);
    // The period values point back here.
    UserStatistic(const UserStatistic&) = delete;
    UserStatistic& operator=(const UserStatistic&) = delete;

    QString statTypeStr() const { return StatisticName(statType); }
    /// In the player's language.
    QString name() const;

    /// None until the first update.
    std::optional<int> value() const { return currentValue; }
    void SetValue(std::optional<int> newValue);

    /// Folds the value in and returns the result. Saving is the caller's business.
    int UpdateStatistic(int newValue);
    int UpdateAggregateValue(std::optional<int> oldValue, int newValue) const;

    /// Folds the history of today and the `noOfDays` days before it into `defaultValue`.
    int GetStatisticValueSinceXDays(int noOfDays, int defaultValue) const;
    void ClearOlderHistory();
    void ToggleHistoryAbility(bool keep) { keepHistory = keep; }

    /// Leaves one period value for each of these periods. True when that added or removed one.
    bool CreateResettableChildren(const std::vector<StatisticResetPeriods>& periods);
    /// False when the achievement was connected already.
    bool AddConnectedAchievement(const Achievement& achievement);

    bool IsSynced() const override;
    void Sync(bool silent) override;

    void ListFields(auto& fields)
    {
        fields("OnStatisticValueUpdated", subscribedPeriods);
        fields(FIELDS(statType, aggregate));
        fields("value", currentValue);
        fields(FIELDS(lastSyncedValue, suffix, lastChangeTimeStamp, history, HistoryCount, keepHistory,
                      connectedAchievements, resettableChildren));
    }

    void OnDeserialized();

    /// Carries the value given to `UpdateStatistic`, not the folded one.
    Event<int> OnStatisticValueUpdated;

    StatisticType statType;
    StatisticAggregate aggregate = StatisticAggregate::Last;
    QString suffix;
    DateTime lastChangeTimeStamp{2000, 1, 1};
    std::vector<StatisticHistoryItem> history;
    std::vector<AchievementListItem> connectedAchievements;
    std::vector<ResettableStatisticChild> resettableChildren;

private:
    friend ResettableStatisticChild;

    void RecordInHistory(int newValue);
    void RecordSubscribers();

    /// The stored form of the period values' subscriptions to `OnStatisticValueUpdated`: the periods that follow the
    /// updates. None in files that predate it, whose periods all follow.
    std::optional<std::vector<StatisticResetPeriods>> subscribedPeriods;

    std::optional<int> currentValue;
    int lastSyncedValue = 0;
    int HistoryCount = 30;
    bool keepHistory = false;
};

} // namespace Vorlane::UserDataHelpers
