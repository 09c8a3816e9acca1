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

/// Whole games with the robot's own luck, at its level, on one grid or on two, and with or without the joker rule
/// and the extra-Yatzy bonus (the shipped option has them).
void WholeGame(benchmark::State& state)
{
    const HeadlessGame::Options options{
        .type = state.range(1) == 2 ? GameplayType::GT_Solo_Double : GameplayType::GT_Solo,
        .level = static_cast<int>(state.range(0)),
        .yatzyRules = state.range(2) != 0,
        .robotsOnly = true,
    };
    double points = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        HeadlessGame table(options);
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
BENCHMARK(WholeGame)
    ->ArgNames({"level", "grids", "yatzyRules"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, AINodeManager::strongestLevel, 1), {1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(gamesPerLevel);
BENCHMARK(Match)->Apply(AtEveryLevel)->Iterations(matchesPerLevel);

} // namespace
} // namespace Yatzy
