/*
 * Walks through the game's screens on several devices and in several languages, taking a picture
 * at each stop and checking every visible label for text that cannot be read whole. Tour supplies
 * the steps: Visit taps and then looks, Look waits for rest and gathers the flaws, and
 * CollectFlaws descends the item tree and asks FlawOf about each label. Flaws do not end a tour,
 * so one run reports those of all its stops. The two instantiations at the end pair devices with
 * languages.
 */
#include "Platform/Device/Device.h"
#include "Platform/Widgets/Label.h"
#include "Runtime/Currencies/VirtualCurrenciesController.h"
#include "Runtime/UI/ModalManager.h"
#include "Tests/Support/GameJourney.h"
#include "Tests/Support/HeadlessGame.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QRegularExpression>

namespace Testing {
namespace {

using namespace Yatzy;
using namespace Vorlane;
using testing::Combine;
using testing::Values;
using testing::ValuesIn;
using Vorlane::UI::ModalManager;

struct Screen {
    const char* name;
    DeviceProfile profile;
};

// Found by GoogleTest through the type's namespace. Without it a failure would print the parameter
// as raw bytes.
void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << screen.name;
}

const std::array screens{
    Screen{"small", {.width = 360, .height = 640}},
    Screen{"notch", {.width = 390, .height = 844, .safeTop = 47, .safeBottom = 34}},
    Screen{"tablet", {.width = 800, .height = 1280, .dpi = 320}},
};
const Screen cramped{"cramped", {.width = 360, .height = 640, .safeTop = 32, .safeBottom = 16}};

/// What keeps a player from reading the label; empty when nothing does.
QString FlawOf(const Label& label)
{
    // Matches text that was never translated or filled in, such as VL_Title, {0} or a closing tag.
    static const QRegularExpression rawText(R"(\b(VL|GM)_|\{\d|</)");
    // The places where a line may break: a space, a line feed, a soft hyphen, a slash or a hyphen.
    static const QRegularExpression wordBreak("[ \n\u00AD/-]");
    constexpr double slack = 1;

    // The label's first child draws the text, and its properties tell how the text was laid out. A
    // label without children would break this line.
    const QObject* glyphs = label.childItems().first();
    const QFontMetricsF metrics(glyphs->property("font").value<QFont>());
    const auto isTooLong = [&](const QString& word) { return metrics.horizontalAdvance(word) > label.width() + slack; };
    const QRectF box = label.mapRectToScene(label.boundingRect());
    // True if the edge cuts through the label by more than the slack. For a box from 10 to 110, an
    // edge at 100 does, one at 109.5 does not.
    const auto straddles = [&](double edge) { return box.left() + slack < edge && edge < box.right() - slack; };

    if (label.PlainText().contains(rawText))
        return "shows a key, a placeholder or a tag";
    if (glyphs->property("truncated").toBool())
        return "is elided";
    if (glyphs->property("contentWidth").toDouble() > label.width() + slack)
        return "is wider than its box";
    // Half a line is tolerated, since font metrics include space above and below the letters. A
    // whole line too many is still caught.
    if (glyphs->property("contentHeight").toDouble() > label.height() + metrics.height() / 2)
        return "is taller than its box";
    // With several lines, a word wider than the label must have been split. A single line is
    // already covered by the width check.
    if (glyphs->property("lineCount").toInt() > 1 && std::ranges::any_of(label.PlainText().split(wordBreak), isTooLong))
        return "breaks within a word";
    // Goes outwards until an ancestor cuts the label at a side, or until one shows that its
    // position does not matter.
    for (const QQuickItem* outer = label.parentItem(); outer; outer = outer->parentItem()) {
        const QRectF room = outer->mapRectToScene(outer->boundingRect());
        // The label lies wholly beside a clipping ancestor, like a page waiting to be swiped in,
        // so its place says nothing about what the player sees.
        const bool isParked = outer->clip() && (box.left() >= room.right() || box.right() <= room.left());
        // In a list that scrolls sideways, an item may well be cut by the edge.
        if (isParked || outer->property("horizontal").toBool())
            break;
        // Other ancestors are skipped, because a label may reach beyond a plain item and still be
        // seen. The outermost item always counts, as it stands for the screen. Only the sides are
        // compared: lists scroll up and down.
        const bool confines = outer->clip() || outer->inherits("Platform::LayoutGroup") || !outer->parentItem();
        if (confines && (straddles(room.left()) || straddles(room.right())))
            return "sticks out at the side";
    }
    return {};
}

/// Also those that a list has scrolled out of view.
void CollectFlaws(const QQuickItem* item, QStringList& flaws)
{
    // What grows or shrinks is on its way somewhere, and is looked at once it is at rest.
    if (!item->isVisible() || qFuzzyIsNull(item->opacity()) || !qFuzzyCompare(item->scale(), 1))
        return;
    if (const auto* label = qobject_cast<const Label*>(item); label && !label->PlainText().isEmpty()) {
        if (const QString flaw = FlawOf(*label); !flaw.isEmpty())
            flaws.append('"' + label->PlainText() + "\" " + flaw);
    }
    // Returning early above skips the children too. That matters for opacity, which each item
    // holds for itself: a label in a faded sheet would still report 1.
    for (const QQuickItem* child : item->childItems())
        CollectFlaws(child, flaws);
}

/// Visits every screen, and fails on a text that cannot be read whole. With $YATZY_SHOTS set it leaves a picture of
/// each.
class Tour : public GameJourney, public testing::WithParamInterface<std::tuple<Screen, std::string>> {
protected:
    Tour()
    {
        setup.profile = std::get<Screen>(GetParam()).profile;
        setup.profile.locale = QString::fromStdString(std::get<std::string>(GetParam()));
        // The country for all tours but FirstRun, which replaces it before its start.
        setup.profile.country = "CH";
    }

    // Names each picture after screen, locale and stop, such as tour-small-de-Home. Names must
    // differ within a tour, or one picture would take the place of another.
    void Look(const QString& name, double settleSeconds = 0.6)
    {
        Wait(settleSeconds);
        Shot(QString("tour-%1-%2-%3").arg(std::get<Screen>(GetParam()).name, setup.profile.locale, name));
        QStringList flaws;
        CollectFlaws(qobject_cast<QQuickWindow*>(QGuiApplication::allWindows().first())->contentItem(), flaws);
        EXPECT_TRUE(flaws.isEmpty()) << qPrintable(name + ": " + flaws.join("; "));
    }

    void Visit(const QString& control, const QString& name)
    {
        Tap(control);
        Look(name);
    }

    void Reach(const QString& control)
    {
        // The point grows with the screen: 288 by 448 on one of 360 by 640.
        ScrollTo(control, QPointF(setup.profile.width * 0.8, setup.profile.height * 0.7));
    }

    void VisitFromMenu(const QString& entry)
    {
        Tap("menuButton");
        // Gives the menu time to open before its entries are searched.
        Wait(0.5);
        Reach("menu-" + entry);
        Visit("menu-" + entry, entry);
    }

    // Serves for any tap after which the screen must come to rest, not only for closing: the
    // survey uses it for answers and for NextButton.
    void Dismiss(const QString& control = "btnClose")
    {
        Tap(control);
        Wait(0.6);
    }

    void Leave()
    {
        Tap("backButton");
        WaitForScene("Home");
    }

    // The lesson dictates this order. Each step waits until its control can be tapped and looks
    // before tapping, so the picture shows the hint that belongs to it.
    void TakeTheLesson()
    {
        Look("Intro");
        Tap("introPlayButton");
        WaitToTap("introRollButton");
        Look("Goal");
        Tap("introRollButton");
        Tap("die-4");
        for (const QString control : {"die-0", "gameBoard_RollBtn", "die-3", "gameBoard_RollBtn", "tile-0-4",
                                      "gameBoard_AssignBtn", "gameBoard_NextBtn"}) {
            WaitToTap(control);
            Look("Lesson-" + control);
            Tap(control);
        }
        Look("LessonScore");
    }

    void AnswerTheSurvey()
    {
        constexpr int surveyPages = 6;
        ModalManager::TriggerFirstSurvey_DEBUG();
        WaitFor([&] { return Sees("FormTracker"); }, "the survey");
        for (int page = 1; page <= surveyPages; ++page) {
            Look(QString("Survey%1").arg(page));
            const std::vector<ScreenItem> screen = Phone().See();
            const auto answer = std::ranges::find_if(
                screen, [](const ScreenItem& item) { return item.tappable && item.name.startsWith("answer-"); });
            if (answer != screen.end())
                Dismiss(answer->name);
            // Some sheets move on once answered, others wait for NextButton. If the counter still
            // reads 4/6 after page 4, the button is tapped. The last page is left alone, as the
            // button would submit there.
            if (TextOf("FormTracker").startsWith(QString::number(page)) && page < surveyPages)
                Dismiss("NextButton");
        }
        EXPECT_EQ(TextOf("FormTracker"), "6/6");
    }
};

TEST_P(Tour, FirstRun)
{
    // This country leads to the consent scene, which the tour waits for next.
    setup.profile.country = "GB";
    Start();
    WaitForScene("GDPR");
    Look("Consent");
    Tap("GiveConsentButton");
    WaitForScene("GameplayTutorial");
    TakeTheLesson();
    Tap("continueTutoButton");
    WaitForScene("GameplayAdvancedTutorial");
    Roll();
    Look("Guided", 1);
}

TEST_P(Tour, HomeAndItsSheets)
{
    StartAtHome();
    Look("Home");
    Visit("menuButton", "Menu");
    Visit("menu-PlayerProfile", "Profile");
    Visit("avatarEditButton", "Avatars");
    Dismiss("btnCloseAvatars");
    // The avatars lie on top of the profile, so two sheets have to be closed.
    Dismiss();
    for (const QString entry : {"Statistics", "CrossPromotion"}) {
        VisitFromMenu(entry);
        Dismiss();
    }
    VisitFromMenu("About");
    Visit("withdrawConsentButton", "Withdraw");
    Dismiss();
    // The sheet beneath may or may not still be open, so it is closed only if its button can be
    // tapped.
    if (CanTap("btnClose"))
        Dismiss();
    VisitFromMenu("Rules");
    Visit("rule-1", "Rule");
    Dismiss();
    VisitFromMenu("Settings");
    Reach("setting-SelectedLanguage");
    Visit("setting-SelectedLanguage", "Languages");
    // Comes last, so no later look depends on the language picked here.
    Dismiss("item-0");
}

TEST_P(Tour, Stores)
{
    StartAtHome();
    Reach("home-Customization");
    Tap("home-Customization");
    WaitToTap("item-dice-Default");
    Look("Customization");
    Visit("item-dice-Ruby", "Unlock");
    Dismiss("option-Cancel");
    Dismiss();
    VisitFromMenu("RemoveAds");
    Dismiss("option-Cancel");
    Tap("add-GEMS");
    Visit("VCStoreTab_GEMS", "Gems");
    // The labels further down were already checked in the stop before; this one adds their
    // picture.
    Reach("pack-vip_monthly");
    Look("GemsEnd");
    Visit("VCStoreTab_EXTRA_ROLL", "Rolls");
    Dismiss();
    ModalManager::RequestFreeVCPopup(Currencies::VirtualCurrencyType::EXTRA_ROLL, 2);
    Look("FreeRolls");
}

TEST_P(Tour, Prompts)
{
    StartAtHome();
    ModalManager::RequestCCPANotice();
    Look("California");
    Dismiss("btnContinue");
    ModalManager::RequestRateAppDialog_DEBUG();
    Look("Rate");
    Dismiss();
    ModalManager::RequestUserFeedbackDialog([](const QStringList&) {});
    Look("Feedback");
    Dismiss();
    // Comes last because it leaves the survey open on its final sheet.
    AnswerTheSurvey();
}

TEST_P(Tour, DailyReward)
{
    // The empty tutorial config lets a plain start lead to the home screen.
    config["RCVL_TUTORIAL_CONFIG"] = "{}";
    Start();
    WaitForScene("Home");
    VisitFromMenu("DailyRewardCalendar");
    Tap("claimButton");
    WaitToTap("continueButton");
    Look("Reward");
}

TEST_P(Tour, Boards)
{
    StartAtHome();
    StartGame(Mode::TwoGrids);
    Roll();
    Look("TwoGrids");
    Visit("row-8", "RowExplained");
    // Leaves time for the explanation to go before the next control is tapped.
    Wait(5);
    Visit("btnHint", "HintOffer");
    Visit("option-OK", "Hint");
    Wait(5);
    Visit("btnReplay", "Restart");
    Dismiss("btnKeepPlaying");
    VisitFromMenu("Settings");
    Tap("setting-ExtraYatzy_JockerRule");
    // Closing the settings after a rule has changed during a game brings up a question, and that
    // question is the stop here.
    Visit("btnClose", "NewRule");
    Dismiss("option-No");
    Leave();
    // The game left above is unfinished, so choosing its mode again offers to continue it.
    Visit("mode-1", "Continue");
    Dismiss();

    StartGame(Mode::TwoPlayers);
    Look("TwoPlayers");
    Leave();

    Tap("mode-4");
    Look("Search", 1);
    WaitFor([&] { return Sees("opponentUsernameLabel"); }, "the opponent");
    Look("Versus", 1.2);
    WaitForScene("GamePlay");
    WaitForTurn();
    Look("Online");
    // Must precede going offline, which causes these messages.
    AllowLog("failed to load.");
    Device::SetOnline(false);
    Look("Disconnected", 5);
    Visit("btnClose", "Blocked");
}

TEST_P(Tour, EndOfAGame)
{
    // Rounds count from 0, so this is the thirteenth.
    constexpr int lastRound = 12;
    constexpr int weakestLevel = 0;
    // One game earns 150 points, which passes the first threshold of 100 and stays below 900, so
    // the ending includes a new level.
    config["RCVL_PLAYERPROFILE_LEVELS"] = R"({"LevelXPRequirements": [100, 900], "XPGains": {"GameEnd": 150}})";
    StartAtHome();
    HeadlessGame table({.type = GameplayType::GT_VsRobot});
    // Plays every round but the last without a screen. The uneven levels make it likely that the
    // player wins.
    while (table.game.CurrentRoundIndex() < lastRound)
        table.PlayRobotMove(table.player().isRobotPlayer() ? weakestLevel : AINodeManager::strongestLevel);
    ContinueFrom(table.game);
    WaitForTurn();
    Roll();
    Roll();
    Roll();
    Look("LastTurn");
    Visit("btnExtraRoll", "ExtraRollOffer");
    Dismiss("option-Cancel");
    const std::vector<ScreenItem> screen = Phone().See();
    for (const ScreenItem& item : screen) {
        // Not every tile that can be tapped can take the score. The list is a snapshot, but CanTap
        // asks the live screen, so the tapping stops at the first tile that allows a submission.
        if (item.tappable && item.name.startsWith("tile-0-") && !CanTap("btnSubmit"))
            Dismiss(item.name);
    }
    Tap("btnSubmit");
    WaitForTurn();
    for (int glance = 0; !CanTap("NewGameButton"); ++glance) {
        // The number of ending screens is not fixed. The limit stops a stuck ending after 30
        // looks, 45 seconds of waiting.
        ASSERT_LT(glance, 30);
        Look(QString("Ending%1").arg(glance), 1.5);
    }
    Look("End");
}

std::string NameOf(const testing::TestParamInfo<Tour::ParamType>& tour)
{
    // Only letters, digits and underscores may appear in a test name, hence notch_de.
    return std::string(std::get<Screen>(tour.param).name) + '_' + std::get<std::string>(tour.param);
}

// Three screens in three languages make nine runs of each tour. The other four languages run on
// the cramped screen alone.
INSTANTIATE_TEST_SUITE_P(OnEveryScreen, Tour, Combine(ValuesIn(screens), Values("en", "de", "ru")), NameOf);
INSTANTIATE_TEST_SUITE_P(InTheOtherLanguages, Tour, Combine(Values(cramped), Values("es", "fr", "it", "pt")), NameOf);

} // namespace
} // namespace Testing
