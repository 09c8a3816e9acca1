/*
 * Drives a game manager through its turn loop and checks which hooks run, in what order, and when
 * clicks are accepted. The recording subclass notes each hook as it ends, and reading the notes
 * empties them, so an expectation sees only what ran since the last reading. Clicks go straight to
 * the handlers, and frames must then pass before the step they set off has ended.
 */
#include "Runtime/YatzyGame/YatzyGameManagerBase.h"

#include "Platform/Engine/Waits.h"
#include "Tests/Support/EngineTest.h"

namespace Yatzy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Two players, one round, and hooks that take a frame each and write down that they ran.
class RecordingManager : public YatzyGameManagerBase {
public:
    void Start(int turnIndex)
    {
        CreateGame();
        StartGame(turnIndex, false);
    }

    QStringList TakeHooks() { return std::exchange(hooks, {}); }

    void LaunchNewGame(bool) override { StopGame(); }
    void OnRollClick() override { lastActionMade = YatzyActionType::Roll; }
    void OnUndoClicked() override { game.UndoLastSubmition(); }
    void OnSubmitClick() override
    {
        game.SubmitCategory(0);
        lastActionMade = YatzyActionType::SubmitToCategory;
    }

private:
    YatzyGameData GetNewGameInstance() override { return {this, false, false, {}, {}, 1}; }
    YatzyPlayer GetNewGamePlayerInstance(const QString& playerName, bool ai) override { return {playerName, ai}; }
    void OnPlayerAdded(YatzyPlayer&) override {}
    void OnGameCreated() override
    {
        // The order fixes the indexes: A is player 0 and B is player 1, so Start(1) opens with B.
        AddPlayer("A", false);
        AddPlayer("B", false);
    }

    Task<> OnBeforeStartGame() override { return Run("before"); }
    Task<> OnAfterStartGame() override { return Run("after"); }
    Task<> OnAfterTurnToPlayer(YatzyPlayer* player) override { return Run("turn " + player->PlayerName); }
    Task<> PrepareForNextUserAction(YatzyPlayer* player) override { return Run("prepare " + player->PlayerName); }
    Task<> OnUserActionCompleted(YatzyPlayer* player) override { return Run("done " + player->PlayerName); }
    Task<> FinishGame() override { return Run("finish"); }

    // The name is taken by value because the coroutine is still suspended when the temporary
    // string that a caller built is gone.
    Task<> Run(QString hook)
    {
        // The wait comes before the note, so a hook that is abandoned during its frame leaves no
        // entry.
        co_await NextFrame();
        hooks.push_back(hook);
    }

    QStringList hooks;
};

class YatzyGameManagerBaseTest : public Testing::EngineTest {
protected:
    QStringList HooksAfter(void (RecordingManager::*click)())
    {
        std::invoke(click, manager);
        // A step here runs at most four hooks of one frame each, so ten frames let it end with
        // some to spare.
        Frames(10);
        return manager->TakeHooks();
    }

    RecordingManager* manager = Node::Create("Game")->AddComponent<RecordingManager>();
};

TEST_F(YatzyGameManagerBaseTest, RunsOneStepForEachAction)
{
    manager->Start(1);
    EXPECT_FALSE(manager->AcceptsActions());
    Wait(5);
    EXPECT_THAT(manager->TakeHooks(), ElementsAre("before", "after", "turn B", "prepare B"));
    EXPECT_TRUE(manager->AcceptsActions());

    manager->OnRollClick();
    EXPECT_FALSE(manager->AcceptsActions());
    EXPECT_THAT(HooksAfter(&RecordingManager::OnRollClick), ElementsAre("done B", "turn B", "prepare B"));
    EXPECT_EQ(manager->Game().activePlayer().RollId(), 1) << "two clicks within a step are one roll";

    EXPECT_THAT(HooksAfter(&RecordingManager::OnSubmitClick), ElementsAre("done B", "turn A", "prepare A"));
    // Each player has now filled one box, which completes the single round, so "finish" comes
    // where another turn would.
    EXPECT_THAT(HooksAfter(&RecordingManager::OnSubmitClick), ElementsAre("done A", "finish"));
    EXPECT_FALSE(manager->AcceptsActions());
}

TEST_F(YatzyGameManagerBaseTest, AnUndoOrAStopAbandonsTheStepInProgress)
{
    manager->Start(0);
    Frames(10);
    HooksAfter(&RecordingManager::OnRollClick);
    HooksAfter(&RecordingManager::OnSubmitClick);

    manager->OnRollClick();
    // No frame passes between the roll and the undo, so "done B" is never noted and the turn
    // returns to A, whose submission is taken back.
    EXPECT_THAT(HooksAfter(&RecordingManager::OnUndoClicked), ElementsAre("turn A", "prepare A"));
    EXPECT_TRUE(manager->Game().gamePlayers[1].BeforeFirstRoll());

    manager->LaunchNewGame(true);
    EXPECT_THAT(HooksAfter(&RecordingManager::OnRollClick), IsEmpty());
}

} // namespace
} // namespace Yatzy
