#pragma once

#include <QString>

/// Makes a class a record: the members listed here are what JSON and the binary stream store, under their own names.
///
///     struct Score { QString player; std::vector<int> points; RECORD_FIELDS(player, points) };
///
/// A record that needs other names, options or the fields of a base class writes the function out:
///
///     void ListFields(auto& fields)
///     {
///         Base::ListFields(fields);
///         fields(FIELDS(player, points));
///         fields("country_name", country);
///         fields("mode", mode, FieldOption::EnumAsName);
///         fields.Computed("total", Total());
///     }
///
/// A field is a truth value, number, `QString`, `DateTime`, `TimeSpan`, enum, `RawJson` or record, or an optional,
/// smart pointer, sequence, set or map of these. A vector of pairs is a map that keeps its order.
/// `ListFields` is public and a record is default-constructible. Its `OnDeserialized()`, if any, runs after reading.
#define RECORD_FIELDS(...)                                                                                             \
    void ListFields(auto& fields)                                                                                      \
    {                                                                                                                  \
        fields(FIELDS(__VA_ARGS__));                                                                                   \
    }

/// Several members under their own names, inside `ListFields`.
#define FIELDS(...) ::Platform::FieldNames{#__VA_ARGS__}, __VA_ARGS__

namespace Platform {

enum class FieldOption {
    None,
    /// JSON holds the names of the field's enum values in place of their numbers. Reading always takes both.
    EnumAsName,
    /// Left out of JSON while it is none.
    OmitWhenNull,
    /// JSON without this member is an error.
    Required,
    /// The binary stream holds this sequence as an array, not as a list.
    AsArray,
    JsonOnly,
    BinaryOnly,
};

/// The comma-separated names of the members that follow.
struct FieldNames {
    const char* list;
};

/// A field that takes any JSON value and keeps it as text; empty stands for null.
struct RawJson {
    QString text;

    bool operator==(const RawJson&) const = default;
};

struct SubTypes;

} // namespace Platform
