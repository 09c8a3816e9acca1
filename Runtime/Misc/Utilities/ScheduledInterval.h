#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace Vorlane {

/// Holds `index` within a schedule of waits whose last entry repeats, and answers the wait there. An empty schedule
/// answers none and leaves `index` as it was.
inline std::optional<int> ScheduledInterval(int& index, const std::vector<int>& intervals)
{
    if (intervals.empty())
        return std::nullopt;
    index = std::clamp(index, 0, static_cast<int>(intervals.size()) - 1);
    return intervals[index];
}

} // namespace Vorlane
