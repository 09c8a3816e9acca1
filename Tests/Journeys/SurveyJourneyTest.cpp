/*
 * Drives the survey feature through a running game: each test publishes survey documents or sets a
 * config, starts at the home screen, taps answers by control name, and checks the sheet counter
 * and the stored report. Configure, Define and the clock are set before the start that is meant to
 * see them. Reports are read back from the survey_reports collection, where one document per
 * survey holds one JSON text per player. What a survey leaves on the device outlives a restart,
 * and the tests on delays, lost rolls and damaged history build on that.
 */
#include "Platform/Data/JsonTree.h"
#include "Platform/Engine/Stage.h"
#include "Platform/Services/Cloud/DocumentDatabase.h"
#include "Platform/Services/Local/LocalFaults.h"
#include "Platform/Widgets/ScrollView.h"
#include "Platform/Widgets/Toggle.h"
#include "Runtime/Bridges/Firebase/FirebaseManager.h"
#include "Runtime/Game/TriggeredActionController.h"
#include "Runtime/Survey/SurveyController.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Runtime/VorlaneAdapter.h"
#include "Tests/Support/EditableContent.h"
#include "Tests/Support/Journey.h"

namespace Vorlane::Survey {
namespace {

// The survey the tests open without calling Define, as its definition comes with the content. It
// has 6 sheets.
constexpr auto shipped = "regular_players";

class SurveyJourney : public Testing::Journey {
protected:
    SurveyJourney()
    {
        // The content folder and the clock belong to the setup, so they are fixed here, before a
        // test body starts the game. Expected dates and delays count from this noon.
        setup.contentFolder = content.Path();
        setup.now = Testing::LocalTime("2026-03-05T12:00:00");
    }

    /// Makes these surveys due at the end of every round: 3 days after a skipped one, 10 after a submitted one.
    void Configure(const QStringList& ids, int probability = 100)
    {
        QStringList entries;
        for (const QString& id : ids) {
            entries.append(QString(R"({"Condition": {"TriggerLocation": 4}, "SurveyId": "%1", "Probability": %2})")
                               .arg(id)
                               .arg(probability));
        }
        config["RCVL_SURVEYS_CONFIG"] =
            R"({"SurveyDisplayDelay": 3, "SurveySubmissionDelay": 10, "Configs": [)" + entries.join(',') + "]}";
    }

    // The questions are raw JSON, so a caller passes paths with their quotes. A survey has two
    // sheets more than it has questions: with none, the counter ends at 2/2; with one, at 3.
    void Define(const QString& id, const QString& questions = {})
    {
        content.Publish("survey_configs/" + id, QString(R"({"surveyId": "%1", "questions": [%2]})").arg(id, questions));
    }

    // Not a mere query: it fires the trigger, which can open a survey or use up its roll. The
    // pause gives the dialog time to appear.
    bool RoundEndOpensSurvey()
    {
        TriggeredActionController::Trigger(TriggerLocation::ROUND_END);
        Wait(0.5);
        return Sees("FormTracker");
    }

    void OpenShippedSurvey()
    {
        Configure({shipped});
        StartAtHome();
        // A failed ASSERT leaves only this helper; the calling test goes on and fails at its next
        // step.
        ASSERT_TRUE(RoundEndOpensSurvey());
    }

    void TapAndSettle(const QString& name)
    {
        // The pause outlasts the slide to the next sheet. A tap during the slide can land on the
        // sheet that is leaving.
        Tap(name);
        Wait(0.7);
    }

    void RestartAt(const QString& time)
    {
        // The clock is changed between two runs, so that the new run sees the new time from its
        // first moment. Stored data stays.
        Close();
        setup.now = Testing::LocalTime(time);
        StartAtHome();
    }

    std::map<QString, std::optional<QString>> StoredReports()
    {
        const auto read = FirebaseManager::ProjectFirestore().Collection("survey_reports").Document(shipped).Get();
        // The read is asynchronous, so its result is taken only once it has stopped running.
        WaitFor([&] { return !read.IsRunning(); });
        return read.Result().Texts();
    }

    // The report is a JSON text inside a field and has to be parsed again. Without a report by
    // this player, at() throws and the test fails.
    JsonTree OwnReport() { return ParseJson(StoredReports().at(VorlaneAdapter::userKTRID()).value()); }

    Testing::EditableContent content;
};

TEST_F(SurveyJourney, ARegularPlayerAnswersOnceAndTheReportJoinsThoseOfOthers)
{
    content.Publish("survey_reports/regular_players", R"({"someone": "their answers"})");
    // The count is added to the statistic, as 24 and then 1 give the 25 in the report. It is saved
    // before the new start, which reads it back.
    const auto comeBackAfterMoreGames = [&](int games) {
        UserData::userStats().GetUserStatistic(UserGameStatisticType::GamesPlayed)->UpdateStatistic(games);
        UserData::userStats().Save();
        StartAtHome();
        Wait(1);
    };
    StartAtHome();
    comeBackAfterMoreGames(24);
    // No trigger is fired and no config is set here: 24 games are one too few, and the 25th brings
    // the survey up at the start.
    EXPECT_FALSE(Sees("FormTracker"));
    comeBackAfterMoreGames(1);

    EXPECT_EQ(TextOf("FormTracker"), "1/6");
    EXPECT_TRUE(Reads("recommend this dice game"));
    EXPECT_FALSE(Sees("NextButton"));
    // Scores and single choices move on by themselves. Favourites takes several answers, so it
    // needs NextButton, and its second tap on Robot takes that answer back, leaving Online and
    // Solo.
    for (const auto* control :
         {"answer-NPS-9", "answer-Design-3", "answer-IA-No", "answer-Favourites-Online", "answer-Favourites-Robot",
          "answer-Favourites-Solo", "answer-Favourites-Robot", "NextButton", "answer-KeepPlaying-KeepPlaying_ThisApp"})
        TapAndSettle(control);
    EXPECT_EQ(TextOf("NextButton"), "Submit");
    Tap("feedbackInput");
    // The quotes check that free text is escaped on its way into the JSON text of the report.
    Phone().Type("More \"dice\"");
    Tap("emailInput");
    Phone().Type("me@example.com");
    LocalFaults().insert(Fault::DocumentRead); // An upload has no business reading the answers of others.
    TapAndSettle("NextButton");
    // Lifted again because StoredReports itself reads the document.
    LocalFaults().clear();

    EXPECT_FALSE(Sees("FormTracker"));
    EXPECT_EQ(StoredReports().at("someone"), "their answers");
    const JsonTree report = OwnReport();
    EXPECT_EQ(report["date"], "3/5/2026");
    EXPECT_EQ(report["gamePlayedCount"], 25);
    EXPECT_EQ(report["NPS"], 9);
    // The answers do not follow the order of the sheets: Design is the second sheet but comes
    // last, with its score written as text.
    EXPECT_EQ(report["answers"], ParseJson(R"([{"questionId": "IA", "answerId": ["No"]},
        {"questionId": "Favourites", "answerId": ["Online", "Solo"]},
        {"questionId": "KeepPlaying", "answerId": ["KeepPlaying_ThisApp"]},
        {"questionId": "Design", "answerId": ["3"]}])"));
    EXPECT_EQ(report["feedback"], JsonTree({{"feedback", "More \"dice\""}, {"email", "me@example.com"}}));

    // Half a year is far beyond the delay after a submission, so only the record that this survey
    // was answered keeps it away.
    RestartAt("2026-09-05T12:00:00");
    Wait(1);
    EXPECT_FALSE(Sees("FormTracker"));
}

TEST_F(SurveyJourney, ClosingReportsWhatWasLeftOpen)
{
    setup.profile.locale = "en-GB";
    OpenShippedSurvey();
    TapAndSettle("btnClose");

    const JsonTree report = OwnReport();
    // Dates follow the player's locale: 5 March is 05/03/2026 here, and 3/5/2026 in the test
    // above.
    EXPECT_EQ(report["installdate"], "05/03/2026");
    EXPECT_EQ(report["NPS"], -1);
    EXPECT_EQ(report["gamePlayedCount"], nullptr) << "No game has been played";
    EXPECT_EQ(report["winningRatio"], nullptr);
    // An unanswered choice is reported as an empty list, an unanswered score as -1, so no question
    // is left out of the report.
    EXPECT_EQ(report["answers"].front(), ParseJson(R"({"questionId": "IA", "answerId": []})"));
    EXPECT_EQ(report["answers"].back(), ParseJson(R"({"questionId": "Design", "answerId": ["-1"]})"));
    EXPECT_EQ(report["feedback"], ParseJson(R"({"feedback": null, "email": null})"));
}

TEST_F(SurveyJourney, EachScoreIsATouchTargetOnASmallPhone)
{
    constexpr double touchTarget = 44;
    // Only the width gets this slack. Eleven scores of 44 need 484, more than the 360 of this
    // screen, so they cannot all stand in one row.
    constexpr double slack = 2;
    setup.profile.width = 360;
    setup.profile.height = 640;
    OpenShippedSurvey();
    Shot("survey-scores-360");
    for (int score = 0; score <= 10; ++score) {
        const auto answer = Phone().Find(QString("answer-NPS-%1").arg(score));
        ASSERT_TRUE(answer.has_value()) << score;
        EXPECT_TRUE(answer->tappable) << score;
        EXPECT_GE(answer->rect.width(), touchTarget - slack) << score;
        EXPECT_GE(answer->rect.height(), touchTarget) << score;
    }
}

TEST_F(SurveyJourney, ChangingOrRepeatingAnAnswerMovesOnByOneSheet)
{
    OpenShippedSurvey();
    TapAndSettle("answer-NPS-5");
    TapAndSettle("answer-Design-0");

    // Two taps with no pause between them: the second changes the answer while the first is
    // already moving on, and together they advance one sheet, from 3 to 4.
    Phone().Tap("answer-IA-Yes");
    Phone().Tap("answer-IA-No");
    Wait(0.7);
    EXPECT_EQ(TextOf("FormTracker"), "4/6");

    TapAndSettle("PreviousButton");
    TapAndSettle("PreviousButton");
    // Two steps back from 4 lead to sheet 2. Repeating the stored answer must move on as a new one
    // does, and the late tap must not add a second step.
    Phone().Tap("answer-Design-0");
    Wait(0.15);
    Phone().Tap("answer-Design-4"); // On the sheet that is sliding out.
    Wait(1);
    EXPECT_EQ(TextOf("FormTracker"), "3/6");

    TapAndSettle("answer-IA-No");
    EXPECT_EQ(TextOf("FormTracker"), "4/6");
    TapAndSettle("btnClose");
    EXPECT_EQ(OwnReport()["answers"].front()["answerId"], JsonTree({"No"}));
}

TEST_F(SurveyJourney, SkippingAndSubmittingEachHoldBackTheNextSurvey)
{
    for (const auto* id : {"first", "second", "third"})
        Define(id);
    Configure({"first", "second"});
    StartAtHome();
    Vorlane::UI::ModalManager::TriggerFirstSurvey_DEBUG();
    TapAndSettle("btnClose");

    // The survey was closed shortly after noon on 5 March, so three days are not yet over at 11:59
    // on the 8th. The 90 seconds that follow carry the clock past that moment.
    RestartAt("2026-03-08T11:59:00");
    EXPECT_FALSE(RoundEndOpensSurvey());
    Wait(90);
    ASSERT_TRUE(RoundEndOpensSurvey());
    TapAndSettle("answer-NPS-0");
    EXPECT_EQ(TextOf("FormTracker"), "2/2");
    // The submission counts even if the upload fails: the ten days run from here all the same, to
    // just after noon on 18 March.
    LocalFaults().insert(Fault::DocumentWrite);
    ExpectLog("The cloud did not answer");
    TapAndSettle("NextButton");

    // A survey not yet seen, so that only the delay can hold it back.
    Configure({"third"});
    RestartAt("2026-03-18T11:59:00");
    EXPECT_FALSE(RoundEndOpensSurvey());
    RestartAt("2026-03-18T12:05:00");
    EXPECT_TRUE(RoundEndOpensSurvey());
}

TEST_F(SurveyJourney, ALostRollIsFinalButNoneIsSpentOffline)
{
    Configure({shipped}, 0);
    StartAtHome();
    AllowLog("failed to load.");
    // Offline no roll takes place, so the survey does not count as triggered and keeps its chance.
    Device::SetOnline(false);
    Wait(10);
    EXPECT_FALSE(RoundEndOpensSurvey());
    EXPECT_FALSE(SurveyController::IsSurveyTriggered(shipped));

    Device::SetOnline(true);
    Wait(10);
    // Online the roll takes place and is lost at 0 percent. Raising the probability to 100
    // afterwards changes nothing, as the outcome is remembered across starts.
    EXPECT_FALSE(RoundEndOpensSurvey());
    Configure({shipped}, 100);
    StartAtHome();
    EXPECT_FALSE(RoundEndOpensSurvey());
}

TEST_F(SurveyJourney, ADamagedHistoryStartsAfresh)
{
    OpenShippedSurvey();
    Device::Data().WriteText("SurveyData", "damaged");
    ExpectLog("SurveyController : DataError");
    PowerOff();
    // Opens again only because the unreadable history is dropped, and with it the memory that this
    // survey was shown. The last check shows that a new history is being kept.
    OpenShippedSurvey();

    StartAtHome();
    EXPECT_FALSE(RoundEndOpensSurvey());
}

TEST_F(SurveyJourney, SurveysWithoutADefinitionAreKeptForLaterAndSpareTheOthers)
{
    Define("broken", R"("survey_question_configs/none")");
    // Three ways to lack a definition: no document, a question that does not exist, and a path
    // that leads out of the collection. They stand before the shipped survey, which is reached
    // only if they are passed over.
    const QStringList undefined{"missing", "broken", "../dev/dev_devices"};
    Configure(undefined + QStringList{shipped});
    ExpectLog("There is no survey question");
    ExpectLog("Refused the document");
    StartAtHome();

    Vorlane::UI::ModalManager::TriggerFirstSurvey_DEBUG();
    ASSERT_TRUE(RoundEndOpensSurvey());
    EXPECT_EQ(TextOf("FormTracker"), "1/6");
    for (const QString& id : undefined)
        EXPECT_FALSE(SurveyController::IsSurveyTriggered(id));
}

TEST_F(SurveyJourney, AQuestionShowsFiftyOfItsThousandsOfAnswersAndScrollsThem)
{
    QStringList answers;
    // The answers run from a0 to a5003; the first 50 end at a49.
    for (int index = 0; index < 5004; ++index)
        answers.append(QString(R"("a%1")").arg(index));
    content.Publish("survey_question_configs/Huge",
                    R"({"questionId": "Huge", "type": 1, "answerIds": [)" + answers.join(',') + "]}");
    Define("huge", R"("survey_question_configs/Huge")");
    Configure({"huge"});
    AllowLog("Huge");
    ExpectLog("The survey question Huge has 5004 answers: only the first 50 are shown");
    StartAtHome();
    ASSERT_TRUE(RoundEndOpensSurvey());
    TapAndSettle("answer-NPS-7");

    EXPECT_EQ(TextOf("FormTracker"), "2/3");
    QStringList shown;
    for (const auto* toggle : Stage::Root()->findChildren<Toggle*>(QRegularExpression("^answer-Huge-")))
        shown.append(toggle->objectName());
    EXPECT_EQ(shown.size(), 50);
    EXPECT_TRUE(shown.contains("answer-Huge-a49"));
    const auto* view = Stage::Root()->findChild<Toggle*>("answer-Huge-a0")->GetComponentInParent<ScrollView>();
    EXPECT_TRUE(view->IsScrollEnabled() && view->ContentOverflows());
}

TEST_F(SurveyJourney, TheServerCanStartASurvey)
{
    Define("news");
    content.PublishConfig(R"({"RCVL_SURVEYS_CONFIG":
        {"Configs": [{"Condition": {"TriggerLocation": "ROUND_END"}, "SurveyId": "news", "Probability": 100}]}})");
    // The config is published by the server instead of being set in the config map, and is
    // expected to hold only after the second start.
    StartAtHome();
    StartAtHome();
    EXPECT_TRUE(RoundEndOpensSurvey());
}

} // namespace
} // namespace Vorlane::Survey
