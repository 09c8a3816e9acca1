/*
 * Checks which robot level a run gets from the last level completed, the win ratio and the remote
 * config, and that the level then stays put. Each table case restarts the engine, sets its config
 * and records its statistics before it asks for the level, since the first answer holds for the
 * run.
 */
#include "Runtime/AI/AILevelManager.h"

#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Tests/Support/EngineTest.h"

#include <limits>

namespace Vorlane::AI {
namespace {

using AILevelManagerTest = Testing::EngineTest;

void Record(UserGameStatisticType statistic, int value)
{
    UserData::userStats().GetUserStatistic(statistic)->UpdateStatistic(value);
}

TEST_F(AILevelManagerTest, FollowsTheLastRobotGameAndTheWinRatio)
{
    using enum RCVorlaneInternal;
    constexpr int never = -1;
    // Without overrides, a ratio of 61 moves level 2 up to 3, 60 leaves it and 59 moves it down to
    // 1, while levels 4 and 0 stay at their ends.
    const struct {
        int lastLevel;
        int winRatio;
        std::map<RCVorlaneInternal, QString> config;
        int expected;
    } cases[] = {
        {never, 0, {}, 2},
        {never, 0, {{RCVL_AI_DEFAULT_LEVEL, "1"}}, 1},
        {never, 0, {{RCVL_AI_DEFAULT_LEVEL, "7"}, {RCVL_AI_LEVELS_COUNT, "7"}}, 3},
        {2, 61, {}, 3},
        {2, 60, {}, 2},
        {2, 59, {}, 1},
        {4, 61, {}, 4},
        {0, 10, {}, 0},
        {2, 100, {{RCVL_AI_WIN_RATIO_TRIGGER_MARGIN, "1"}}, 2},
        // Absurd values leave the robot a level that it has.
        {2, 61, {{RCVL_AI_LEVELS_COUNT, "-2147483648"}}, 0},
        {never, 0, {{RCVL_AI_LEVELS_COUNT, "-2147483648"}}, 0},
        {never, 0, {{RCVL_AI_LEVELS_COUNT, "0"}}, 0},
        {std::numeric_limits<int>::max(), 100, {}, 4},
    };
    for (const auto& [lastLevel, winRatio, config, expected] : cases) {
        Restart();
        for (const auto& [key, text] : config)
            RemoteConfigController::OverrideDefault(key, text);
        RemoteConfigController::instance().InitializeService({}).Forget();
        Record(UserGameStatisticType::LastAILevelCompleted, lastLevel);
        Record(UserGameStatisticType::RoundsWinningRatio, winRatio);

        EXPECT_EQ(AILevelManager::GetAILevel(), expected) << "after level " << lastLevel << " at " << winRatio << "%";
    }
}

TEST_F(AILevelManagerTest, KeepsItsLevelForTheRun)
{
    const int level = AILevelManager::GetAILevel();
    // On a new run these two records would lead to level 4, as the table's top cases show, so the
    // same answer below means that the level is not worked out again.
    Record(UserGameStatisticType::LastAILevelCompleted, 4);
    Record(UserGameStatisticType::RoundsWinningRatio, 100);
    EXPECT_EQ(AILevelManager::GetAILevel(), level);
}

} // namespace
} // namespace Vorlane::AI
