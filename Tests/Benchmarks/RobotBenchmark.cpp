#include "Platform/Engine/PerRun.h"
#include "Tests/Support/HeadlessGame.h"

#include <benchmark/benchmark.h>

namespace Yatzy {
namespace {

constexpr int gamesPerLevel = 10'000;
constexpr int matchesPerLevel = 1'000;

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

/// How hard a level is to beat, for a player who follows every hint and buys no extra roll.
void Match(benchmark::State& state)
{
    const auto level = static_cast<int>(state.range(0));
    double wins = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        HeadlessGame table({.type = GameplayType::GT_VsRobot, .level = level});
        while (!table.IsOver())
            table.PlayRobotMove(table.player().isRobotPlayer() ? level : AINodeManager::strongestLevel);
        wins += table.game.mainPlayer().TotalPoints() > table.game.gamePlayers.back().TotalPoints() ? 1 : 0;
        EndRun();
    }
    state.counters["PlayerWinPercent"] = benchmark::Counter(100 * wins, benchmark::Counter::kAvgIterations);
}

void AtEveryLevel(benchmark::internal::Benchmark* games)
{
    games->ArgName("level")->DenseRange(0, AINodeManager::strongestLevel)->Unit(benchmark::kMillisecond);
}

BENCHMARK(Decision)->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeGame)->Apply(AtEveryLevel)->Iterations(gamesPerLevel);
BENCHMARK(Match)->Apply(AtEveryLevel)->Iterations(matchesPerLevel);

} // namespace
} // namespace Yatzy
