#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Vorlane {

/// The sum, stopped at the limits of `int`.
constexpr int SaturatingAdd(int value, std::int64_t amount)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value + amount, Limits::min(), Limits::max()));
}

} // namespace Vorlane
