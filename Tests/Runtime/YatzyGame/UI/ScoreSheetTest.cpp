/*
 * Tests the score sheet: which tiles show points and take taps, and how the bonus tile follows
 * filling and undoing. The tests change the game directly and then refresh the sheet, which
 * compares nothing until it is asked to. Boxes filled while the board opens stand for a resumed
 * game; boxes filled later are news and may start the celebration and pay experience.
 */
#include "Runtime/PlayerProfile/PlayerProfileController.h"
#include "Tests/Runtime/YatzyGame/UI/BoardFixture.h"

namespace Yatzy::UI {
namespace {

using enum GameplayType;

class ScoreSheetTest : public BoardFixture {
protected:
    /// 44 points, which four sixes bring to 68.
    static void FillTowardsBonus(YatzyPlayer& player)
    {
        // Dice of another value do not count, so the three boxes bring 4 + 20 + 20. The bonus
        // needs 63, which the 24 points of the sixes pass.
        Fill(player, 0, {1, 1, 1, 1, 2});
        Fill(player, 3, {4, 4, 4, 4, 4});
        Fill(player, 4, {5, 5, 5, 5, 1});
    }

    static void ReachBonus(YatzyPlayer& player) { Fill(player, 5, {6, 6, 6, 6, 1}); }

    /// Longer than the whole celebration.
    void RefreshAndSettle()
    {
        Refresh();
        Wait(10);
    }

    // The text is an item of its own, so it is matched by place: its centre has to lie inside the
    // tile. The tile is mapped to the scene first to be comparable with what the phone sees.
    bool TileReads(const QString& tile, const QString& text)
    {
        const auto* place = canvas->findChild<QQuickItem*>(tile);
        const QRectF area = place->mapRectToScene(place->boundingRect());
        return std::ranges::any_of(
            Phone().See(), [&](const auto& item) { return item.text == text && area.contains(item.rect.center()); });
    }
};

TEST_F(ScoreSheetTest, OnlyThePlayerWhoRolledSeesAndMayChooseTheOpenTiles)
{
    // The robot has filled its full house, so its column has one fixed score among the open tiles.
    OpenBoard(GT_VsRobot, [this] { Fill(game.gamePlayers[1], 8, {2, 2, 5, 5, 5}); });
    EXPECT_EQ(TextOf("tile-0-2"), "");
    EXPECT_FALSE(CanTap("tile-0-2"));

    ShowThrow({3, 3, 3, 4, 4});
    EXPECT_EQ(TextOf("tile-0-2"), "9");
    EXPECT_EQ(TextOf("tile-0-0"), "0");
    EXPECT_EQ(TextOf("tile-1-2"), "");
    EXPECT_EQ(TextOf("tile-1-8"), "25");
    EXPECT_FALSE(CanTap("tile-1-2"));
    Tap("tile-0-2");
    Tap("tile-0-8");
    EXPECT_EQ(sheet->lastCategoryIndexClicked, 8);
    // Box 13 is the bonus, and asking for it must leave the earlier choice of 8 in place.
    sheet->SubmitCategoryIndex(Me(), 13);
    EXPECT_EQ(sheet->lastCategoryIndexClicked, 8) << "the bonus cannot be chosen";

    game.activePlayerIndex = 1;
    ShowThrow({3, 3, 3, 4, 4});
    // A new throw forgets the tile chosen before.
    EXPECT_EQ(sheet->lastCategoryIndexClicked, -1);
    EXPECT_EQ(TextOf("tile-1-2"), "9");
    EXPECT_FALSE(CanTap("tile-1-2"));
}

TEST_F(ScoreSheetTest, TheExtraYatzyBadgeGoesWhenItsFillingIsUndone)
{
    OpenBoard(GT_Solo_Double, [this] {
        // A grid has 14 boxes, so 25 is the Yatzy box of the second grid (11 + 14) and 15 its twos
        // (1 + 14). Both Yatzy boxes come first, as an extra Yatzy earns nothing while one is
        // open. The tile shows 10, the points before doubling.
        for (const int category : {11, 25, 15})
            Fill(Me(), category, {2, 2, 2, 2, 2});
    });
    EXPECT_EQ(TextOf("tile-0-15"), "10 +100");
    Shot("extra-yatzy");

    Me().UndoLastSubmition();
    Refresh();
    EXPECT_EQ(TextOf("tile-0-15"), "10");
}

TEST_F(ScoreSheetTest, TheBonusFollowsAnUndoAndPaysItsExperienceOnce)
{
    OpenBoard(GT_VsLocal, [this] { std::ranges::for_each(game.gamePlayers, FillTowardsBonus); });
    ReachBonus(game.gamePlayers[1]);
    RefreshAndSettle();
    EXPECT_TRUE(TileReads("tile-1-13", "+35"));
    EXPECT_EQ(PlayerProfileController::XP(), 0) << "only the main player earns experience";

    // The second pass reaches the bonus again after the undo. Experience must still equal a single
    // gain, while the tile goes back to 44 and up to +35 each time.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_TRUE(TileReads("tile-0-13", "44"));
        ReachBonus(Me());
        RefreshAndSettle();
        EXPECT_TRUE(TileReads("tile-0-13", "+35"));
        EXPECT_EQ(PlayerProfileController::XP(), PlayerProfileController::GetXPGain("Bonus35"));
        Me().UndoLastSubmition();
        RefreshAndSettle();
        EXPECT_FALSE(TileReads("tile-0-13", "+35"));
    }
}

TEST_F(ScoreSheetTest, AnUndoInTheMiddleOfTheCelebrationBringsTheProgressBack)
{
    OpenBoard(GT_Solo, [this] { FillTowardsBonus(Me()); });
    ReachBonus(Me());
    Refresh();
    // Long enough for the celebration to have started and too short for it to have ended. What is
    // left of it must not put +35 on the tile after the undo.
    Wait(1.2);
    Shot("bonus");
    Me().UndoLastSubmition();
    RefreshAndSettle();
    EXPECT_TRUE(TileReads("tile-0-13", "44"));
    EXPECT_FALSE(TileReads("tile-0-13", "+35"));
}

TEST_F(ScoreSheetTest, ARestoredBonusIsNotCelebratedAgain)
{
    OpenBoard(GT_Solo, [this] {
        FillTowardsBonus(Me());
        ReachBonus(Me());
    });
    // The bonus is there from the first refresh, with no experience paid, neither at once nor
    // after the time a celebration would take.
    EXPECT_TRUE(TileReads("tile-0-13", "+35"));
    RefreshAndSettle();
    EXPECT_EQ(PlayerProfileController::XP(), 0);
}

TEST_F(ScoreSheetTest, EveryRowExplainsItselfWithinTheScreen)
{
    setup.profile.width = 360;
    setup.profile.height = 640;
    OpenBoard(GT_Solo);
    for (int row = 0; row < categoriesPerGrid; ++row) {
        Tap(QString("row-%1").arg(row));
        Wait(0.2);
        // A text still starting with "GM_" would be a key that was not translated.
        EXPECT_FALSE(TextOf("toastText").startsWith("GM_"));
        EXPECT_TRUE(QRectF(0, 0, 360, 640).contains(Phone().Find("toastText")->rect)) << row;
        Shot(QString("toast-%1").arg(row));
    }
    Wait(3);
    EXPECT_FALSE(Sees("toastText"));
}

} // namespace
} // namespace Yatzy::UI
