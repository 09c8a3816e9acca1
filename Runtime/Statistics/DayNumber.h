#pragma once

#include "Runtime/Common.h"

namespace Vorlane {

/// Today as the user records count days: whole days from 2000-01-01 to the local date.
inline int TodayNumber()
{
    return Common::DaysFromMillenium(DateTime::Now());
}

/// Negative for a day after today, which a clock that was set back leaves behind.
inline std::int64_t DaysSince(int dayNumber)
{
    return std::int64_t{TodayNumber()} - dayNumber;
}

} // namespace Vorlane
