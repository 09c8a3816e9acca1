#include "Platform/Engine/PerRun.h"
#include "Tests/Support/HeadlessGame.h"

#include <benchmark/benchmark.h>

namespace Yatzy {
namespace {

constexpr int gamesPerLevel = 10'000;

/// One decision in the middle of a game, at its longest: a poor last roll walks the whole best tree and rates every
/// box.
void Decision(benchmark::State& state)
{
    using enum YatzyWinCategoryType;
    HeadlessGame table({.type = GameplayType::GT_Solo_Double, .robotsOnly = true});
    for (const YatzyWinCategoryType category : {ONES, FOURS, TRIP, STRAIGHT_SMALL, CHANCE})
        table.Score({1, 2, 3, 4, 4}, category);
    for (int roll = 0; roll < YatzyPlayer::StandardRollsPerTurn; ++roll)
        table.Roll({1, 2, 4, 5, 6});

    for ([[maybe_unused]] const auto iteration : state)
        benchmark::DoNotOptimize(table.robot.CalculateAIAction(AINodeManager::strongestLevel, false));
    EndRun();
}

/// Whole games on one grid with the robot's own luck; the argument is its level.
void WholeGame(benchmark::State& state)
{
    double points = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        HeadlessGame table({.level = static_cast<int>(state.range(0)), .robotsOnly = true});
        table.PlayToTheEnd();
        points += table.player().TotalPoints();
        EndRun(); // A run keeps its whole log.
    }
    state.counters["MeanScore"] = benchmark::Counter(points, benchmark::Counter::kAvgIterations);
}

BENCHMARK(Decision)->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeGame)
    ->ArgName("level")
    ->DenseRange(0, AINodeManager::strongestLevel)
    ->Iterations(gamesPerLevel)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Yatzy
