#pragma once

#include <QString>

namespace Vorlane::PrettyBytes {

inline constexpr qint64 OneKb = 1024;
inline constexpr qint64 OneMb = OneKb * 1024;
inline constexpr qint64 OneGb = OneMb * 1024;
inline constexpr qint64 OneTb = OneGb * 1024;

/// A count of bytes in the largest unit of which there is more than one, as the device writes numbers: "1.5Kb".
QString ToPrettySize(qint64 value, int decimalPlaces);

} // namespace Vorlane::PrettyBytes
