/*
 * Drives the app as a new player meets it: consent, a scripted lesson, a guided game and the
 * arrival at home, and checks which settings bring that path up or suppress it. A test edits the
 * fixture's setup, config or content first and then calls Open(), so that the start sees the
 * change. A further Open() on the same data folder is the same player's next session, while
 * OpenAsNewPlayer() empties the folder first. PlayTheLesson() has to come before
 * PlayTheGuidedGame(), since the guided scene is reached from the lesson's last screen.
 */
#include "Platform/Engine/Scenes.h"
#include "Platform/Engine/Stage.h"
#include "Platform/Widgets/Label.h"
#include "Runtime/Game/GameflowController.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/Onboarding/OnboardingController.h"
#include "Runtime/Tutorial/TutorialController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserPreferences.h"
#include "Tests/Support/EditableContent.h"
#include "Tests/Support/GameJourney.h"

#include <QDir>
#include <QFontMetricsF>

namespace Vorlane {
namespace {

using testing::UnorderedElementsAreArray;

constexpr auto tutorialScene = "GameplayTutorial";
constexpr auto guidedScene = "GameplayAdvancedTutorial";

/// Where the strokes of the label's text lie, in window points.
QRectF InkOf(const Platform::Label& label)
{
    // The first child item is taken to be the one that draws the text, so a label needs at least
    // one child for this to work.
    const QQuickItem* glyphs = label.childItems().first();
    const QFontMetricsF metrics(glyphs->property("font").value<QFont>());
    const QString text = label.PlainText();
    // The tight rectangle is measured from the start of the baseline, so it is moved down by the
    // baseline offset and right by half the spare width, as for centred text: an item 100 wide
    // with an advance of 40 moves the ink 30 to the right.
    const QRectF ink = metrics.tightBoundingRect(text).translated(
        (glyphs->width() - metrics.horizontalAdvance(text)) / 2, glyphs->baselineOffset());
    return glyphs->mapRectToScene(ink);
}

class FirstRun : public Testing::GameJourney {
protected:
    FirstRun()
    {
        // With this country the first scene is the tutorial; the test that wants the consent
        // screen replaces it before the first Open().
        setup.profile.country = "CH";
        setup.contentFolder = content.Path();
    }

    /// Starts the app, and answers with the first scene after the loading screen.
    QString Open()
    {
        Start();
        // The loading screen is not among these names, so the wait passes over it. Whichever of
        // the three comes first is then awaited by name, and the tests assert on the answer.
        WaitFor([] { return QStringList{"GDPR", tutorialScene, "Home"}.contains(Scenes::ActiveName()); });
        WaitForScene(Scenes::ActiveName());
        return Scenes::ActiveName();
    }

    QString OpenAsNewPlayer()
    {
        // The app is closed before its folder goes, so that nothing it writes while closing can
        // reach the new player.
        Close();
        QDir(dataFolder.path()).removeRecursively();
        return Open();
    }

    /// Taps twice, the second time wherever the control was.
    void TapImpatiently(const QString& name)
    {
        // WaitToTap() only waits until the control can be tapped. The centre is read before the
        // first tap because the control may be gone afterwards; the second tap goes to that bare
        // point three frames later and hits whatever lies there by then.
        WaitToTap(name);
        Wait(0.5);
        const QPointF centre = Phone().Find(name).value().rect.center();
        Tap(name);
        Frames(3);
        Phone().Tap(centre);
    }

    void WaitForHint(const QString& key)
    {
        WaitFor([&] { return Reads(LocalizationController::GetString(key)); }, key);
    }

    /// The controls that can change the game.
    QStringList OfferedMoves()
    {
        // Moves are told by name prefix, so controls such as introSkipButton are left out, while
        // gameBoard_NextBtn counts as one.
        QStringList moves;
        for (const auto& item : Phone().See()) {
            if (item.tappable && (item.name.startsWith("die-") || item.name.startsWith("tile-") ||
                                  item.name.startsWith("btn") || item.name.startsWith("gameBoard_")))
                moves.append(item.name);
        }
        return moves;
    }

    // Compares the whole set in any order: a control too many fails as much as one missing, and an
    // empty list means that nothing on the board may be live. The hint is awaited first, so the
    // moves are not read from the step before.
    void ExpectStep(const QString& name, const QStringList& moves)
    {
        WaitForHint("GM_Onboarding_" + name);
        Wait(0.4);
        Shot(name);
        EXPECT_THAT(OfferedMoves(), UnorderedElementsAreArray(moves)) << name.toStdString();
    }

    /// Watches the sheet's hint arrow bounce for a while: it must never cover the points of the tile above it.
    void ExpectArrowLeavesInSight(const QString& tileAbove)
    {
        // Hidden arrows and labels are found as well, hence the search for a visible one. The
        // points label is matched by its place, its centre lying inside the tile, because the
        // labels share one object name.
        const auto arrows = Platform::Stage::Root()->findChildren<Platform::Node*>("hintMarkerArrow");
        const auto shown = std::ranges::find_if(arrows, &QQuickItem::isVisible);
        ASSERT_NE(shown, arrows.end());
        const QRectF tile = Phone().Find(tileAbove).value().rect;
        const auto labels = Platform::Stage::Root()->findChildren<Platform::Label*>("txtPoints");
        const auto points = std::ranges::find_if(labels, [&](const Platform::Label* label) {
            return label->isVisible() && tile.contains(label->mapRectToScene(label->boundingRect()).center());
        });
        ASSERT_NE(points, labels.end());
        const QRectF ink = InkOf(**points);
        // The arrow moves, so a single look could miss its highest point; its rectangle is read
        // anew in each of 60 frames, while the ink is measured once.
        for (int frame = 0; frame < 60; ++frame) {
            Frames(1);
            const QRectF arrow = (*shown)->mapRectToScene((*shown)->boundingRect());
            ASSERT_FALSE(arrow.intersects(ink)) << "the arrow reaches up to " << arrow.top() << ", the points of "
                                                << tileAbove.toStdString() << " down to " << ink.bottom();
        }
        Shot("LessonArrow-" + QString::number(setup.profile.width));
    }

    // Plays one scripted turn, in which the fives are kept: 5 1 2 6 5 holds dice 0 and 4, 5 3 1 5
    // 5 adds die 3, and 5 4 2 5 5 goes to tile-0-4. The impatient taps make sure that a second tap
    // neither undoes a step nor jumps over the next.
    void PlayTheLesson()
    {
        Shot("Intro");
        TapImpatiently("introPlayButton");
        WaitToTap("introRollButton");
        Shot("Goal");
        TapImpatiently("introRollButton");

        ExpectStep("DiceSelect1", {"die-0", "die-4"});
        EXPECT_EQ(DiceShown(), (Dice{5, 1, 2, 6, 5}));
        TapImpatiently("die-4");
        // Only die-0 is left on offer, so the second tap on die-4 did not let it go again.
        EXPECT_EQ(OfferedMoves(), QStringList{"die-0"});
        Tap("die-0");
        ExpectStep("RollAgain", {"gameBoard_RollBtn"});
        TapImpatiently("gameBoard_RollBtn");

        ExpectStep("DiceSelect2", {"die-3"});
        EXPECT_EQ(DiceShown(), (Dice{5, 3, 1, 5, 5}));
        Tap("die-3");
        ExpectStep("RollLast", {"gameBoard_RollBtn"});
        TapImpatiently("gameBoard_RollBtn");

        ExpectStep("CombinationSelect", {"tile-0-4"});
        EXPECT_EQ(DiceShown(), (Dice{5, 4, 2, 5, 5}));
        ExpectArrowLeavesInSight("tile-0-3");
        Tap("tile-0-4");
        ExpectStep("Assign", {"gameBoard_AssignBtn"});
        EXPECT_FALSE(Platform::Stage::Root()->findChild<Platform::Node*>("animAssignHint")->IsActive())
            << "the lesson says what to tap";
        TapImpatiently("gameBoard_AssignBtn");

        // The Next button has a move's prefix, so the empty list also says that it is not live
        // yet; the wait below covers its arrival.
        ExpectStep("GameEnd", {});
        WaitToTap("gameBoard_NextBtn");
        Wait(1);
        Shot("FullSheet");
        Tap("gameBoard_NextBtn");
        Wait(0.6);
        Shot("Score");
        // The dice are scripted, so the total is fixed. The one box filled here cannot make 254,
        // so the rest comes from the sheet that the lesson brings along.
        EXPECT_EQ(TextOf("score"), "254");
    }

    void PlayTheGuidedGame()
    {
        // Keys count turns from 0, so the second and fourth turns have known dice and known
        // advice; in the others the dice are not checked.
        const std::map<int, std::pair<Dice, QString>> scriptedTurns{{1, {{4, 4, 4, 4, 4}, "5X"}},
                                                                    {3, {{2, 5, 4, 1, 3}, "LS"}}};
        for (int turn = 0; turn < 13; ++turn) {
            WaitForHint("GM_AIAction_Tutorial_Hint_First_Roll");
            Roll();
            if (scriptedTurns.contains(turn)) {
                const auto& [dice, advisedRow] = scriptedTurns.at(turn);
                WaitForHint("GM_AIAction_Tutorial_AssignTo_" + advisedRow);
                EXPECT_EQ(DiceShown(), dice);
            }
            Wait(0.3);
            Shot(QString("Guided%1").arg(turn));
            // Row and turn share the number, whatever the advice says, so 13 turns fill rows 0 to
            // 12 once each.
            Assign(0, turn);
        }
    }

    Testing::EditableContent content;
};

TEST_F(FirstRun, ConsentLessonGuidedGameAndHomeFollowOneAnotherOnce)
{
    setup.profile.country = "GB";
    setup.profile.width = 360;
    setup.profile.height = 640;
    ASSERT_EQ(Open(), "GDPR");
    Tap("GiveConsentButton");
    WaitForScene(tutorialScene);
    PlayTheLesson();
    Tap("continueTutoButton");
    WaitForScene(guidedScene);
    PlayTheGuidedGame();

    WaitToTap("btnOk");
    Wait(1);
    Shot("Ready");
    // Reaching the end of the guided game is not enough: onboarding is still open while this
    // button waits, and its event is looked for only after the return home.
    EXPECT_FALSE(OnboardingController::IsOnboardingComplete());
    Tap("btnOk");
    WaitFor([&] { return CanTap("HomeButton"); });
    EXPECT_TRUE(IsComplete(TutorialFeature::GAMEPLAY)) << "as soon as the player can leave";
    EXPECT_EQ(TextOf("txtFinalScore").toInt(), CountedTotal(0));
    Shot("End");
    Tap("HomeButton");
    WaitForScene("Home");
    EXPECT_EQ(Logged("Sending evt Onboarding_Complete"), 1);
    // The guided game must not linger as a game that could be continued.
    EXPECT_EQ(GameflowController::GetAnyGameInProgressConfig(), nullptr);

    EXPECT_EQ(Open(), "Home");
}

TEST_F(FirstRun, TheGuidedGameCanBeLeftForHome)
{
    ASSERT_EQ(Open(), tutorialScene);
    PlayTheLesson();
    Tap("continueTutoButton");
    WaitForScene(guidedScene);
    Roll();
    Tap("btnEndGame");
    WaitForScene("Home");
    // Leaving after a single roll ends the tutorial for good: none is current, and the next start
    // goes straight home.
    EXPECT_EQ(TutorialController::CurrentTutorial(), std::nullopt);
    EXPECT_EQ(Open(), "Home");
}

TEST_F(FirstRun, TheGuidedGameSaysWhatItsAdviceGivesUpAndDoesNotRepeatItself)
{
    ASSERT_EQ(Open(), tutorialScene);
    PlayTheLesson();
    Tap("continueTutoButton");
    WaitForScene(guidedScene);
    WaitForHint("GM_AIAction_Tutorial_Hint_First_Roll");
    // Rigged before the roll that uses it. The threes of the full house lie at 0, 1 and 3, and the
    // second set has threes in the same places, so it agrees with holding just those dice.
    RigTurn({{3, 3, 4, 3, 4}, {3, 3, 5, 3, 1}});

    // The robot would rather try for more than score the full house; the player is told what that costs.
    Roll();
    EXPECT_EQ(TextOf("tile-0-8"), "25");
    const QString tip =
        LocalizationController::GetString({"GM_AIAction_Tutorial_Keep_KeepTripAndRoll_FullHouse", {"25"}});
    WaitFor([&] { return Reads(tip); }, tip);
    Shot("GuidedFullHouse");

    for (const QString die : {"die-0", "die-1", "die-3"})
        Tap(die);
    Roll();
    EXPECT_EQ(DiceShown(), (Dice{3, 3, 5, 3, 1}));
    // With the three threes already held, the advice has another text than the tip shown before
    // they were.
    WaitForHint("GM_AIAction_Tutorial_Keep_KeepTripAndRoll_Held");
    Shot("GuidedTripHeld");
}

TEST_F(FirstRun, TheTutorialReturnsUntilItIsSkipped)
{
    ASSERT_EQ(Open(), tutorialScene);
    // A start alone does not use the tutorial up; below, the skip does, even midway with a die
    // already tapped.
    ASSERT_EQ(Open(), tutorialScene);
    Tap("introPlayButton");
    Tap("introRollButton");
    Tap("die-0");
    Tap("introSkipButton");
    WaitForScene("Home");
    EXPECT_EQ(Open(), "Home");
}

TEST_F(FirstRun, RemoteConfigurationChoosesTheWayOutAndWhereItLeads)
{
    config["RCG_TUTORIAL_END_HOME_REDIRECT"] = "false";
    // The style is accepted by name or by number, and an unknown one shows neither link nor
    // button. A style that shows the link must stay last, because the tap after the loop needs it.
    for (const auto& [style, linkShown] :
         {std::pair{"sideways", false}, {"7", false}, {"HYPERLINK", true}, {"1", true}}) {
        config["RCG_TUTORIAL_GAMEPLAY_INTRO_SKIP_TYPE"] = style;
        Open();
        Tap("introPlayButton");
        EXPECT_EQ(Sees("introSkipHyperlink"), linkShown) << style;
        EXPECT_FALSE(Sees("introSkipButton"));
    }
    Tap("introSkipHyperlink");
    // With the redirect to home switched off above, skipping leads into a game.
    WaitForScene("GamePlay");
}

TEST_F(FirstRun, ATutorialThatIsNotDueAtTheStartComesBeforeTheFirstGame)
{
    // The first entry waits for a game to start; the second asks for three games played, which a
    // new player does not have. Either way the app opens at home, and the tutorial comes when a
    // mode is chosen.
    for (const QString start : {R"({"TriggerLocation": "GAME_START"})",
                                R"({"Condition": {"Type": "GAMESTAT", "Param": "GamesPlayed", "ValueStr": "3"}})"}) {
        config["RCVL_TUTORIAL_CONFIG"] = R"({"ActiveTutorial": [{"SessionStartCondition": )" + start + "}]}";
        ASSERT_EQ(OpenAsNewPlayer(), "Home");
        Tap("mode-0");
        WaitForScene(tutorialScene);
    }
}

TEST_F(FirstRun, MalformedEntriesAreSkipped)
{
    const QString malformed = R"(null, {"Feature": 0}, {"Feature": 7, "SessionStartCondition": {}}, {"Feature": "X"})";
    ExpectLog("malformed tutorial entry");
    config["RCVL_TUTORIAL_CONFIG"] = R"({"ActiveTutorial": [)" + malformed + "]}";
    EXPECT_EQ(Open(), "Home");
    // One line for each of the four bad entries. They leave no tutorial due, and below they do not
    // keep a good entry after them from working.
    EXPECT_EQ(Logged("malformed tutorial entry"), 4);

    config["RCVL_TUTORIAL_CONFIG"] = R"({"ActiveTutorial": [)" + malformed + R"(, {"SessionStartCondition": {}}]})";
    EXPECT_EQ(Open(), tutorialScene);
}

TEST_F(FirstRun, APlayerOfAnEarlierVersionIsSparedUnlessIncluded)
{
    ASSERT_EQ(Open(), tutorialScene);
    // The first start creates the player's data; the changed version is saved so that the next
    // start reads it.
    UserData::preferences().AppInstallVersionSemantic = SemanticVersion("0.9.0");
    UserData::preferences().Save();

    config["RCVL_TUTORIAL_CONFIG"] = R"({"ActiveTutorial": [{"IncludeOldUsers": true, "SessionStartCondition": {}}]})";
    EXPECT_EQ(Open(), tutorialScene);

    // Without the override the default configuration applies, which spares this player and marks
    // the tutorial as complete.
    config.erase("RCVL_TUTORIAL_CONFIG");
    EXPECT_EQ(Open(), "Home");
    EXPECT_TRUE(IsComplete(TutorialFeature::GAMEPLAY));
}

TEST_F(FirstRun, TheCloudDocumentSaysWhenOnboardingIsComplete)
{
    ExpectLog("unknown tutorial \"CHESS\"");
    // No tutorial is configured, so completion depends on the document alone. An empty document
    // asks for nothing and is complete at once, while a tutorial name that is not known keeps
    // onboarding open instead of being ignored.
    config["RCVL_TUTORIAL_CONFIG"] = "{}";
    const std::vector<std::pair<QString, bool>> cases{
        {"{}", true},
        {R"({"Tutorials": ["GAMEPLAY"]})", false},
        {R"({"Tutorials": ["CHESS"]})", false},
        {R"({"Conditions": [{"Type": "GAMESTAT", "Param": "GamesPlayed", "ValueStr": "1"}]})", false}};
    for (const auto& [document, complete] : cases) {
        content.Publish("onboarding/config", document);
        OpenAsNewPlayer();
        EXPECT_EQ(OnboardingController::IsOnboardingComplete(), complete) << document.toStdString();
        // The first case logs the event and the later ones expect none, so this relies on Logged()
        // counting afresh from each start.
        EXPECT_EQ(Logged("Sending evt Onboarding_Complete"), complete ? 1 : 0);
    }
}

} // namespace
} // namespace Vorlane
