#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/Debug/Debug.h"

namespace Vorlane {

namespace StableEnumHelper {

/// None for a value that is no member.
template <NamedEnum T>
std::optional<QString> ToName(T value)
{
    return EnumInfoOf<T>().NameOf(static_cast<int>(value));
}

/// None for a text that names no member.
template <NamedEnum T>
std::optional<T> TryParse(const QString& name, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive)
{
    return ParseEnum<T>(name, sensitivity);
}

} // namespace StableEnumHelper

/// An enum value that is stored by its name, with its number as a fallback, so that it survives both a reordering and
/// a renaming of the members.
template <NamedEnum T>
class StableEnum {
public:
    using TypeArgument = T;

    StableEnum(T initial = {}) { SetValue(initial); }

    T value() const { return current; }
    operator T() const { return current; }
    QString ToString() const { return storedName; }

    void SetValue(T newValue)
    {
        current = newValue;
        storedName = StableEnumHelper::ToName(newValue).value_or(QString());
        storedNumber = static_cast<int>(newValue);
    }

    void ListFields(auto& fields)
    {
        fields("_proxy", storedName);
        fields("_index", storedNumber);
    }

    /// When neither the name nor the number is known, that is logged and the value stays.
    void OnDeserialized()
    {
        if (const std::optional<T> named = StableEnumHelper::TryParse<T>(storedName)) {
            current = *named;
        } else if (IsDefined(static_cast<T>(storedNumber))) {
            current = static_cast<T>(storedNumber);
        } else {
            Debug::LogErrorFormat(R"(Deserialization failed: "{0}" enum has neither "{1}" value, nor "{2}" index)",
                                  EnumInfoOf<T>().Name(), storedName, storedNumber);
        }
        SetValue(current);
    }

private:
    T current{};
    QString storedName;
    int storedNumber = 0;
};

} // namespace Vorlane
