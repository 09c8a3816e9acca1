#pragma once

#include <QString>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Vorlane {

/// The base of an enumeration `T` made of objects, to which a game can add members of its own from 1000 up:
///
///     struct Power : PartialEnum<Power> {
///         using PartialEnum::PartialEnum;
///         static std::vector<Power> Members() { return {{"Hint"}, {"Undo"}, {1000, "Reroll"}, {"Swap"}}; }
///     };
///
/// A member without a value takes the next free one: these are 0, 1, 1000 and 1001.
template <class T>
class PartialEnum {
public:
    static constexpr int firstGameSpecificValue = 1000;

    /// For `Members`; everything else gets a member from the lookups below.
    PartialEnum(QString memberName) : name(std::move(memberName)) {}
    PartialEnum(int memberValue, QString memberName) : name(std::move(memberName)), value(memberValue) {}

    const QString& Name() const { return name; }
    int Value() const { return value.value(); }
    bool IsGameSpecific() const { return Value() >= firstGameSpecificValue; }
    QString ToString() const { return name; }
    bool operator==(const PartialEnum&) const = default;

    /// Ordered by value.
    static const std::vector<T>& AllStatsTypes()
    {
        static const std::vector<T> all = ListStatsTypes();
        return all;
    }

    /// Throws `std::logic_error` when several members have the name.
    static std::optional<T> FromName(const QString& memberName, Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive)
    {
        return Single([&](const T& member) { return member.Name().compare(memberName, sensitivity) == 0; });
    }

    static bool IsDefined(const QString& memberName) { return FromName(memberName).has_value(); }

    /// Throws `std::logic_error` unless exactly one member has the value.
    static T FromValue(int memberValue)
    {
        const std::optional<T> found = Single([&](const T& member) { return member.Value() == memberValue; });
        if (!found)
            throw std::out_of_range("No member has the value " + std::to_string(memberValue));
        return *found;
    }

private:
    static std::vector<T> ListStatsTypes()
    {
        std::vector<T> members = T::Members();
        std::optional<int> next;
        for (PartialEnum& member : members) {
            member.value = member.value.value_or(next.value_or(0));
            next = std::max(member.value, next).value() + 1;
        }
        std::ranges::stable_sort(members, {}, &PartialEnum::Value);
        return members;
    }

    static std::optional<T> Single(auto matches)
    {
        if (std::ranges::count_if(AllStatsTypes(), matches) > 1)
            throw std::logic_error("More than one member matches");
        const auto found = std::ranges::find_if(AllStatsTypes(), matches);
        return found == AllStatsTypes().end() ? std::nullopt : std::optional(*found);
    }

    QString name;
    std::optional<int> value;
};

} // namespace Vorlane
