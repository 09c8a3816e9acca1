/*
 * Tests what appears over or beside the board: hints, the Yatzy celebration and the popup that
 * ends the tutorial. The hint tests set a screen size, open a board and compare the rectangles the
 * phone shows; the others follow the clock, looking shortly before and after a message should go.
 * Messages with a callback count their reports in `completions`, which has to be set to zero
 * before each showing.
 */
#include "Platform/Device/Installation.h"
#include "Platform/Widgets/Label.h"
#include "Runtime/YatzyGame/UI/Animations/YTZ_YatzyAnimation.h"
#include "Runtime/YatzyGame/UI/Hint/YTZ_PopupHintCompleted.h"
#include "Runtime/YatzyGame/UI/Hint/YatzyHintController.h"
#include "Runtime/YatzyGame/UI/PlayerAppearance.h"
#include "Tests/Runtime/YatzyGame/UI/BoardFixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace Yatzy::UI {
namespace {

using enum GameplayType;

/// Of the shipped game texts of the language, the longest whose key matches.
QString LongestText(const QString& language, const QRegularExpression& keys)
{
    QFile file(Platform::Installation::ContentFolder("yatzy") + "/Packaged/languages/gmlocalization_" + language +
               ".json");
    file.open(QIODevice::ReadOnly);
    const QJsonObject texts = QJsonDocument::fromJson(file.readAll()).object();
    // Stays empty if no key matches, and of equally long texts the first one wins. Length is
    // counted in UTF-16 units, not in width on the screen.
    QString longest;
    for (auto text = texts.begin(); text != texts.end(); ++text) {
        if (keys.match(text.key()).hasMatch() && text.value().toString().size() > longest.size())
            longest = text.value().toString();
    }
    return longest;
}

class BoardMessagesTest : public BoardFixture {
protected:
    // A negative time keeps the hint up: the tile test passes -1 and still expects it after five
    // seconds.
    void ShowHint(double seconds)
    {
        Part<YatzyHintController>()->ShowHintDescription(seconds);
        Part<YatzyHintController>()->SetHint("GM_AIAction_Tutorial_Keep_KeepTwoPairsAndRoll");
    }

    // Looks for words from the text of the key used in ShowHint, so the two have to change
    // together.
    bool SeesHint() { return Reads("Two pairs"); }

    static constexpr QPointF besideAnyWindow{4, 700};
    int completions = 0;
};

TEST_F(BoardMessagesTest, TheHintNeverCoversATileOrADie)
{
    // The height decides where the hint goes: the banner on the short screen, the panel on the
    // tall one.
    for (const auto& [height, label] : {std::pair{640, "bannerTxtHint"}, std::pair{844, "panelTxtHint"}}) {
        setup.profile.height = height;
        // OpenBoard adds its players to whatever game is there, so without a new one the second
        // pass would have four players.
        game = {};
        OpenBoard(GT_VsLocal);
        ShowThrow({2, 2, 5, 5, 1});
        // Dice 0 to 3 are the two pairs, 2 2 and 5 5. Marking them and the tile for twos puts the
        // highlights on the board as well before the rectangles are compared.
        hand->HintDices(DiceIndexes{0, 1, 2, 3});
        sheet->HintSubmitCategoryIndex(Me(), 1);
        ShowHint(-1);
        Wait(5);
        Shot(label);

        ASSERT_TRUE(Sees(label));
        const QRectF hint = Phone().Find(label)->rect;
        for (const auto& item : Phone().See()) {
            if (item.name.startsWith("tile-") || item.name.startsWith("die-"))
                EXPECT_FALSE(item.rect.intersects(hint)) << qPrintable(item.name);
        }
    }
}

TEST_F(BoardMessagesTest, TheLongestTipOfEveryLanguageFitsItsPlaceOnASmallPhone)
{
    // A game's hint may have to make do with the band of the totals, between the buttons beside them. The guided
    // game always has its panel, and longer tips.
    const struct {
        const char* place;
        QVariantMap board;
        // Used as a pattern from the start of the key. "[KA]" demands a K or an A after
        // "GM_AIAction_", which leaves out the tutorial keys with their T.
        QString keys;
    } places[] = {{"bannerTxtHint", {{"totalsButtonRoom", 52}}, "GM_AIAction_[KA]"},
                  {"panelTxtHint", {{"teaches", true}}, "GM_AIAction_Tutorial_"}};
    setup.profile.width = 360;
    setup.profile.height = 640;
    // The language picks the text file, not the language of the app: the text found there is
    // handed to the hint directly.
    for (const char* language : {"de", "en", "es", "fr", "it", "pt", "ru"}) {
        for (const auto& [place, board, keys] : places) {
            SCOPED_TRACE(std::string(language) + " " + place);
            PowerOff();
            game = {};
            OpenBoard(GT_VsRobot, {}, board);
            ShowThrow({2, 2, 5, 5, 1});
            Part<YatzyHintController>()->ShowHintDescription(-1);
            // A text without a key shows as it stands.
            Part<YatzyHintController>()->SetHint(LongestText(language, QRegularExpression("^" + keys)));
            Wait(0.5);
            Shot(QString("longest-tip-%1-%2").arg(language, place));

            const auto* hint = canvas->findChild<Label*>(place);
            // Fitting alone would not be enough, since a text can be made to fit by shrinking it
            // until nobody can read it.
            EXPECT_GE(hint->FontSize(), 12);
            const QRectF box = Phone().Find(place)->rect;
            for (const auto& item : Phone().See()) {
                if (item.tappable)
                    EXPECT_FALSE(item.rect.intersects(box)) << qPrintable(item.name);
            }
        }
    }
}

TEST_F(BoardMessagesTest, ANewHintGetsItsFullTimeEvenWhileTheLastOneFades)
{
    OpenBoard(GT_Solo);
    // The second hint comes once while the first is still up and once just after its three
    // seconds. It must be there 2.9 seconds later and gone after 3.6. If the first hint's timer
    // still counted, the 2.0 case would lose the new hint after one second.
    for (const double secondAfter : {2.0, 3.2}) {
        ShowHint(3);
        Wait(secondAfter);
        ShowHint(3);
        Wait(2.9);
        EXPECT_TRUE(SeesHint()) << secondAfter;
        Wait(0.7);
        EXPECT_FALSE(SeesHint()) << secondAfter;
    }
}

TEST_F(BoardMessagesTest, TheYatzyCelebrationReportsOnceWhetherItEndsOrIsTappedAway)
{
    OpenBoard(GT_Solo);
    auto* celebration = Instantiate<YTZ_YatzyAnimation>("YTZ_YatzyAnimationView", canvas);
    // Taps come almost at the start and well into the animation; the empty value lets it end by
    // itself. One celebration object serves all three passes, so a timer left over from one would
    // disturb the next.
    for (const std::optional<double> tapAfter : {std::optional(0.05), std::optional(1.0), std::optional<double>()}) {
        completions = 0;
        celebration->Prompt(PlayerColor(true), [this] { ++completions; });
        Wait(tapAfter.value_or(1.3));
        Shot("yatzy");
        EXPECT_EQ(completions, 0);
        if (tapAfter)
            Phone().Tap(besideAnyWindow);
        // Without a tap the report comes between 1.3 and 2.8 seconds after the start. The three
        // seconds that follow would reveal a second report from the natural end after a tap.
        Wait(tapAfter ? 0.4 : 1.5);
        EXPECT_EQ(completions, 1);
        Wait(3);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(Sees("txtYatzy"));
    }
}

TEST_F(BoardMessagesTest, TheTutorialPopupReportsOnceHoweverItIsClosed)
{
    OpenBoard(GT_Solo);
    for (const bool byButton : {true, false}) {
        completions = 0;
        Instantiate<YTZ_PopupHintCompleted>("YTZ_PopupHintCompletedView", canvas)->Show([this] { ++completions; });
        Wait(0.5);
        Shot("tutorial-completed");
        // The point is worked out before the first tap because the button may be gone by the
        // second. That second tap follows at once, while the popup may still be closing, and must
        // not report again.
        const QPointF point = byButton ? Phone().Find("btnOk")->rect.center() : besideAnyWindow;
        Phone().Tap(point);
        Phone().Tap(point);
        Wait(3);
        EXPECT_EQ(completions, 1);
    }
}

} // namespace
} // namespace Yatzy::UI
