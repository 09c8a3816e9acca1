#include "Runtime/Misc/Utilities/ScheduledInterval.h"

#include <gtest/gtest.h>

using namespace Vorlane;

namespace {

TEST(ScheduledInterval, StaysWithinTheScheduleWhoseLastWaitRepeats)
{
    struct Case {
        int index;
        std::vector<int> intervals;
        std::optional<int> wait;
        int indexAfter;
    };
    // A schedule that has not started, one that has run past its end, and one that the cloud has shortened.
    const std::vector<Case> cases{
        {-1, {3, 7}, 3, 0}, {1, {3, 7}, 7, 1}, {5, {3, 7}, 7, 1}, {4, {2}, 2, 0}, {2, {}, std::nullopt, 2},
    };
    for (Case test : cases) {
        EXPECT_EQ(ScheduledInterval(test.index, test.intervals), test.wait);
        EXPECT_EQ(test.index, test.indexAfter);
    }
}

} // namespace
