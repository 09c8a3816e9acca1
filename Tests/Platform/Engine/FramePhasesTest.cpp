/*
 * Spends known amounts of real time inside nested Measured scopes and compares them with the
 * Breakdown that Take returns. A Measured counts from its construction to the end of its scope,
 * and Take hands over what was gathered and starts again from zero. A busy machine can lengthen
 * any stretch, so times are checked against lower bounds or against the time that really passed,
 * not for exact values.
 */
#include "Platform/Engine/FramePhases.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace Platform::FramePhases {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// Keeps the thread busy: waiting would let the time pass all the same.
void Spend(double milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + Milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
    }
}

const Spent& In(const Breakdown& breakdown, Phase phase)
{
    return breakdown[static_cast<std::size_t>(phase)];
}

class FramePhasesTest : public testing::Test {
protected:
    FramePhasesTest()
    {
        Start();
        // Throws away what was gathered until now, so a test finds only its own time.
        Take();
    }
};

TEST_F(FramePhasesTest, CountEveryStretchOnceInTheInnermostPhase)
{
    // Read before the first scope opens and again after the last one closes, so the sum of the
    // phases can exceed it only if some stretch was counted twice.
    const auto start = std::chrono::steady_clock::now();
    {
        const Measured layout(Phase::Layout);
        Spend(2);
        {
            const Measured file(Phase::Files, QString("Stats"));
            Spend(3);
        }
        // Still inside the layout's scope: both end at the same brace, this one first.
        const Measured painting(Phase::Painting, "the board");
        Spend(1);
    }
    const double elapsed = Milliseconds(std::chrono::steady_clock::now() - start).count();
    const Breakdown breakdown = Take();

    EXPECT_LE(Total(breakdown), elapsed);
    EXPECT_GE(In(breakdown, Phase::Layout).milliseconds, 2);
    // Time in a nested phase is taken off the outer one. Of about 6 ms, layout may have at most 6
    // - 3 - 1 = 2; counted with its nested phases it would have all 6.
    EXPECT_LE(In(breakdown, Phase::Layout).milliseconds, elapsed - 3 - 1);
    EXPECT_GE(In(breakdown, Phase::Files).milliseconds, 3);
    EXPECT_EQ(In(breakdown, Phase::Files).longest, "Stats");
    EXPECT_EQ(In(breakdown, Phase::Painting).longest, "the board");
    EXPECT_EQ(Total(Take()), 0);
}

TEST_F(FramePhasesTest, NameTheLongestPieceOfThePhaseTheyFallIn)
{
    {
        const Measured tasks(Phase::Tasks);
        // Far apart, so that a thread put aside by a busy machine still finds the robot the longest.
        for (const auto& [name, milliseconds] : {std::pair{"the dice", 0.2}, {"the robot", 20.0}, {"the sheet", 0.4}}) {
            // A piece with a name but no phase counts towards the phase around it, here Tasks; the
            // one below, with nothing around it, falls to Events.
            const Measured task(name);
            Spend(milliseconds);
        }
    }
    {
        const Measured outside("a timer");
        Spend(0.5);
    }
    const Breakdown breakdown = Take();

    EXPECT_EQ(In(breakdown, Phase::Tasks).longest, "the robot");
    EXPECT_GE(In(breakdown, Phase::Tasks).longestMilliseconds, 20);
    // The sum of the three pieces, 0.2 + 20 + 0.4, while longest keeps only the greatest.
    EXPECT_GE(In(breakdown, Phase::Tasks).milliseconds, 20.6);
    EXPECT_EQ(In(breakdown, Phase::Events).longest, "a timer");

    // Added to itself, a breakdown doubles its times but keeps the name of its longest piece.
    Breakdown sum = breakdown;
    Add(sum, breakdown);
    EXPECT_DOUBLE_EQ(In(sum, Phase::Tasks).milliseconds, 2 * In(breakdown, Phase::Tasks).milliseconds);
    EXPECT_EQ(In(sum, Phase::Tasks).longest, "the robot");
}

TEST_F(FramePhasesTest, LeaveOtherThreadsUnmeasured)
{
    // Joined before Take, so the zero means that the thread's time was left out, not that it had
    // yet to arrive.
    std::thread([] {
        const Measured writing(Phase::Files, QString("Wallet"));
        Spend(1);
    }).join();

    EXPECT_EQ(Total(Take()), 0);
}

} // namespace
} // namespace Platform::FramePhases
