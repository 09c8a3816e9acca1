/*
 * Keeps two sets of counts in step: totals that never expire and one record per day. `UpdateValue`
 * adds an amount to both and then drops the days that are too old. The queries read either the
 * totals or the sum of the recent days, and `Leaders` finds the top items from whichever of the
 * two it is given. Sums saturate instead of overflowing.
 */
#pragma once

#include "Platform/Data/Json.h"
#include "Runtime/Debug/Debug.h"
#include "Runtime/Misc/Utilities/Saturating.h"
#include "Runtime/Statistics/DayNumber.h"

#include <algorithm>
#include <map>

namespace Vorlane {

/// One item's count.
template <class T>
struct HistoryItemEntry {
    using TypeArgument = T;

    T distinctItem{};
    int value = 0;

    RECORD_FIELDS(distinctItem, value)
};

/// The counts of all items for one day.
template <class T>
struct HistoryFullItem {
    using TypeArgument = T;

    HistoryFullItem() = default;
    HistoryFullItem(int day, const std::vector<T>& distinctItems) : daysFromMill(day)
    {
        // Each item starts with an entry of 0, so that "not counted yet" differs from "unknown",
        // for which `ValueOf` returns nothing.
        for (const T& item : distinctItems)
            items.push_back({item, 0});
    }

    std::optional<int> ValueOf(T item) const
    {
        const auto entry = std::ranges::find(items, item, &HistoryItemEntry<T>::distinctItem);
        return entry == items.end() ? std::nullopt : std::optional(entry->value);
    }

    /// False when the item has no entry.
    bool Add(T item, int amount)
    {
        const auto entry = std::ranges::find(items, item, &HistoryItemEntry<T>::distinctItem);
        if (entry != items.end())
            entry->value = SaturatingAdd(entry->value, amount);
        return entry != items.end();
    }

    int daysFromMill = 0;
    std::vector<HistoryItemEntry<T>> items;

    RECORD_FIELDS(daysFromMill, items)
};

/// Counts amounts per item of a fixed set, as all-time totals and per day for the recent days.
/// "The last N days" are today and the N days before it. An unknown item is logged and counts as 0.
template <class T>
class ItemWithHistory {
public:
    using TypeArgument = T;

    ItemWithHistory() = default;
    // The totals are built from `items` before it is moved into `distinctItems`. This rests on the
    // declaration order of the members: with `distinctItems` declared first, the totals would be
    // built from a moved-from list.
    ItemWithHistory(int historyCount, std::vector<T> items)
        : currentItemsValues(TodayNumber(), items), HistoryCount(historyCount), distinctItems(std::move(items))
    {
    }

    void UpdateValue(T distinctItem, int value)
    {
        if (!currentItemsValues.Add(distinctItem, value)) {
            currentItemsValues.items.push_back({distinctItem, value});
            Debug::LogWarningFormat("History element '{0}' was missing and have been added manually.", distinctItem);
        }

        // The reference to today's record is no longer in use when old days are erased, which may
        // move the records. Queries do not prune, so they check the dates themselves.
        if (TodaysRecord().Add(distinctItem, value))
            ClearOlderHistory();
        else
            Debug::LogException(DataError(Format("{0}, not found [{1}]", distinctItem, ToJson(history))));
    }

    int GetValue(T distinctItem) const
    {
        const std::optional<int> total = currentItemsValues.ValueOf(distinctItem);
        if (!total) {
            Debug::LogErrorFormat("Retrieving item current value for {0} , not found in history [{1}]", distinctItem,
                                  ToJson(currentItemsValues));
            Debug::LogException(DataError(Format("There is no total for {0}", distinctItem)));
        }
        return total.value_or(0);
    }

    int GetValueSinceXDays(T distinctItem, int noOfDays) const
    {
        int sum = 0;
        for (const HistoryFullItem<T>& day : history) {
            // With 7, a record that is 7 days old counts and one that is 8 days old does not; with
            // 0, today remains. A record dated after today has a negative age and counts as well.
            if (DaysSince(day.daysFromMill) > noOfDays)
                continue;
            const std::optional<int> value = day.ValueOf(distinctItem);
            if (!value) {
                Debug::LogException(DataError(Format("Retrieving item history for {0} , not found in history [{1}]",
                                                     distinctItem, ToJson(history))));
                // One day without an entry for the item makes the whole result 0, not just that
                // day's share.
                return 0;
            }
            sum = SaturatingAdd(sum, *value);
        }
        return sum;
    }

    int GetAllItemValues() const
    {
        int sum = 0;
        for (const HistoryItemEntry<T>& entry : currentItemsValues.items)
            sum = SaturatingAdd(sum, entry.value);
        return sum;
    }

    /// The items that share the largest positive total.
    std::map<T, int> GetMaxValues() const
    {
        return Leaders([this](T item) { return GetValue(item); });
    }

    std::map<T, int> GetMaxValuesSinceXDays(int noOfDays) const
    {
        return Leaders([this, noOfDays](T item) { return GetValueSinceXDays(item, noOfDays); });
    }

    void ListFields(auto& fields)
    {
        fields(FIELDS(currentItemsValues, history, HistoryCount));
        fields("distinctItems", distinctItems, FieldOption::AsArray);
    }

private:
    // Finds today's record or appends one with zeros for the whole fixed set. A day without
    // updates therefore has no record, and a day has no more than one.
    HistoryFullItem<T>& TodaysRecord()
    {
        const int today = TodayNumber();
        const auto record = std::ranges::find(history, today, &HistoryFullItem<T>::daysFromMill);
        return record != history.end() ? *record : history.emplace_back(today, distinctItems);
    }

    void ClearOlderHistory()
    {
        // With a `HistoryCount` of 30, a record that is 30 days old stays and one that is 31 days
        // old goes.
        std::erase_if(history, [this](const auto& day) { return DaysSince(day.daysFromMill) > HistoryCount; });
    }

    std::map<T, int> Leaders(auto valueOf) const
    {
        std::map<T, int> values;
        // Starting at 1 keeps totals of 0 or less from leading, so the map is empty when nothing
        // has been counted.
        int best = 1;
        // The inner assignment stores the value in the map and passes it on to the comparison.
        // Totals of A 4, B 4 and C 2 give a best of 4, and the erase below leaves A and B.
        for (const T& item : distinctItems)
            best = std::max(best, values[item] = valueOf(item));
        std::erase_if(values, [best](const auto& entry) { return entry.second < best; });
        return values;
    }

    HistoryFullItem<T> currentItemsValues;
    std::vector<HistoryFullItem<T>> history;
    int HistoryCount = 30;
    std::vector<T> distinctItems;
};

} // namespace Vorlane
