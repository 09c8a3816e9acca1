/*
 * Checks a counter that keeps a total for each item and, beside it, a history by day that is
 * dropped after a while. The clock is stepped by hand, so the age of each entry is known.
 */
#include "Runtime/Statistics/ItemWithHistory.h"

#include "Tests/Support/EngineTest.h"

namespace Vorlane {
namespace {

using ItemWithHistoryTest = Testing::EngineTest;
using Testing::LocalTime;

TEST_F(ItemWithHistoryTest, KeepsTotalsForGoodAndDaysForAWhile)
{
    // Two days of history are kept, for the items 0, 1 and 2.
    ItemWithHistory<int> counts(2, {0, 1, 2});
    EXPECT_TRUE(counts.GetMaxValues().empty());

    Clock::StepByHandFrom(LocalTime("2024-03-10T12:00:00"));
    counts.UpdateValue(1, 5);
    Clock::StepByHandFrom(LocalTime("2024-03-12T12:00:00"));
    counts.UpdateValue(0, 3);
    // The 5 is two days old now, so it counts when looking back two days but not one.
    EXPECT_EQ(counts.GetValueSinceXDays(1, 2), 5);
    EXPECT_EQ(counts.GetValueSinceXDays(1, 1), 0);

    Clock::StepByHandFrom(LocalTime("2024-03-13T12:00:00"));
    counts.UpdateValue(2, 5);
    EXPECT_EQ(counts.GetMaxValues(), (std::map<int, int>{{1, 5}, {2, 5}}));
    // The 5 of item 1 is now three days old and has left the history, however far back one asks.
    // Item 2 is the highest there with 5 against 3, while by totals items 1 and 2 share the lead.
    EXPECT_EQ(counts.GetMaxValuesSinceXDays(100), (std::map<int, int>{{2, 5}}));
    EXPECT_EQ(counts.GetAllItemValues(), 13);
}

TEST_F(ItemWithHistoryTest, AnUnknownItemOnlyGetsATotal)
{
    ItemWithHistory<int> counts(30, {0});
    ExpectLog("History element '7' was missing");
    ExpectLog(R"(7, not found [[{"daysFromMill":)");
    ExpectLog("Retrieving item history for 7");

    // Item 7 was not named at construction: its total is kept, but it has no history and does not
    // count among the highest.
    counts.UpdateValue(7, 2);
    EXPECT_EQ(counts.GetValue(7), 2);
    EXPECT_EQ(counts.GetValueSinceXDays(7, 1), 0);
    EXPECT_TRUE(counts.GetMaxValues().empty());
}

} // namespace
} // namespace Vorlane
