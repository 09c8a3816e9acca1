#pragma once

#include <cstdint>

namespace Testing {

/// What the running app holds at one moment.
struct Census {
    /// Objects are counted from this call on.
    static void Begin();
    static Census Take();

    std::int64_t objects = 0;
    std::int64_t tasksAndTweens = 0;
    /// Without the log, which keeps every line of a run.
    std::int64_t heapBytes = 0;
    std::int64_t logBytes = 0;
};

} // namespace Testing
