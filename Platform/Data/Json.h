#pragma once

#include "Platform/Data/DataError.h"
#include "Platform/Data/Shape.h"

// JSON text from and to records and containers; "Record.h" says how a record lists its fields.
//
// Enums are written as numbers (as names when they are the keys of a map), dates as ISO 8601, none as null and whole
// floating-point numbers with ".0". A member that refers back to an object being written is left out.
// Reading ignores unknown members, leaves absent ones as they are, and falls back on ignoring the case of a name.

namespace Platform {

enum class JsonLayout { Compact, Indented };

/// What reading does to a list or map that already has elements.
enum class JsonCollections { Append, Replace };

QString WriteJson(Slot value, JsonLayout layout);
void ReadJson(const QString& text, Slot value, JsonCollections collections);

template <class T>
QString ToJson(const T& value, JsonLayout layout = JsonLayout::Compact)
{
    return WriteJson(Slot::Of(value), layout);
}

/// Reads over an existing value. Throws `DataError`, naming the member at fault.
template <class T>
void PopulateFromJson(const QString& text, T& value, JsonCollections collections = JsonCollections::Append)
{
    ReadJson(text, Slot::Of(value), collections);
}

/// Throws `DataError`, naming the member at fault. For an optional or a pointer, a blank text reads as none.
template <class T>
T FromJson(const QString& text, JsonCollections collections = JsonCollections::Append)
{
    T value{};
    PopulateFromJson(text, value, collections);
    return value;
}

/// None for a text that is blank, null or does not fit the type.
template <class T>
std::optional<T> TryFromJson(const QString& text, JsonCollections collections = JsonCollections::Append)
{
    try {
        return FromJson<std::optional<T>>(text, collections);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

} // namespace Platform
