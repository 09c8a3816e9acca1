#pragma once

#include "Platform/Data/EnumNames.h"
#include "Runtime/Namespaces.h"

#include <concepts>
#include <optional>

// Configuration texts read the same whatever the device's locale. White space around a value is ignored.

namespace Vorlane {

/// "true" or "false", in any case.
std::optional<bool> ParseBool(const QString& text);
/// Decimal digits with an optional sign.
std::optional<int> ParseDecimalInt(const QString& text);
/// The same, or hexadecimal digits after "#", "0x" or "&h".
std::optional<int> ParseInt(const QString& text);
/// A finite number with "." as its decimal point and no thousands separators.
std::optional<double> ParseDouble(const QString& text);

template <class T>
std::optional<T> ParseInvariant(const QString& text)
{
    if constexpr (std::same_as<T, bool>)
        return ParseBool(text);
    else if constexpr (std::same_as<T, int>)
        return ParseInt(text);
    else if constexpr (std::floating_point<T>)
        return ParseDouble(text);
    else
        return ParseEnum<T>(text);
}

} // namespace Vorlane
