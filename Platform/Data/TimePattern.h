#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

/// What the patterns of dates and of time spans have in common.
namespace Platform::TimePattern {

/// The text for a run of `count` equal letters, or none when the letter stands for itself.
using FieldText = std::function<std::optional<QString>(char16_t letter, int count)>;

/// Replaces each run of equal letters. Text in quotes and the character after a backslash are copied.
QString Expand(const QString& pattern, const FieldText& fieldText);

QString Padded(std::int64_t number, int digits);

/// The first `digits` decimals of the second.
QString Fraction(std::int64_t ticks, int digits);

/// The ticks that these decimals of a second stand for.
std::int64_t FractionTicks(const QString& decimals);

} // namespace Platform::TimePattern
