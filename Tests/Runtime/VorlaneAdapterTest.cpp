/*
 * Plays whole app sessions and checks what the adapter does in them: notification consent, the
 * windows shown at home, screen orientation, rewards after the end animation, and the player
 * document in the cloud. Remote settings go into config before the start that is to use them, and
 * StartAtHome called again begins a new session over the data saved so far. Results are read from
 * the saved user data, the visible windows, the stored document or the count of matching log
 * lines.
 */
#include "Runtime/VorlaneAdapter.h"
#include "Platform/Engine/ScreenCanvas.h"
#include "Platform/Engine/Stage.h"
#include "Platform/Services/Cloud/DocumentDatabase.h"
#include "Platform/Services/Local/LocalFaults.h"
#include "Runtime/Ads/AdMetricsStore.h"
#include "Runtime/Bridges/Firebase/FirebaseManager.h"
#include "Runtime/Common.h"
#include "Runtime/Currencies/VirtualCurrenciesController.h"
#include "Runtime/Debug/DebugController.h"
#include "Runtime/Files/JsonObjectLocalFile.h"
#include "Runtime/Game/GameflowController.h"
#include "Runtime/Misc/GameSettings.h"
#include "Runtime/ShowableController.h"
#include "Runtime/State/HomeState.h"
#include "Runtime/Statistics/DayNumber.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/UI/VL_AbstractShowable.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserPreferences.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Tests/Support/Journey.h"

using namespace Vorlane;
using namespace std::chrono_literals;
using enum UserGameStatisticType;

namespace {

class VorlaneAdapterTest : public Testing::Journey {
protected:
    static auto& Notifications() { return UserData::preferences().notificationSettings; }
    // Saves at once, so that the amount is there for the next session to load.
    static void Count(UserGameStatisticType type, int amount)
    {
        UserData::userStats().GetUserStatistic(type)->UpdateStatistic(amount);
        UserData::userStats().Save();
    }

    // The clock moves while the app is closed, so no running session sees the jump.
    void StartDaysLater(int days)
    {
        Close();
        *setup.now += days * 24h;
        StartAtHome();
    }

    // The values stay raw JSON, so a text field is compared with its quotes and a number without
    // them.
    std::map<QString, RawJson> UserDocument()
    {
        const auto read =
            FirebaseManager::ProjectFirestore().Collection("users").Document(VorlaneAdapter::userKTRID()).Get();
        WaitFor([&] { return !read.IsRunning(); });
        return read.Result().ConvertTo<std::map<QString, RawJson>>();
    }

    int DocumentWrites() const { return Logged("User data update on firestore completed."); }

    /// Whether the question about notifications came up.
    bool AskAndAnswer(const QString& answer)
    {
        // When there is nothing to ask, the task has already ended on return, so a task that is
        // still running means the dialog waits for a tap.
        const Task<> question = VorlaneAdapter::AskForPushNotificationsConsent();
        if (!question.IsRunning())
            return false;
        Tap("option-" + answer);
        WaitFor([&] { return question.HasSucceeded(); });
        return true;
    }
};

TEST_F(VorlaneAdapterTest, NotificationsAreSwitchedOnUnlessThePlayerRefusedThem)
{
    StartAtHome();
    EXPECT_EQ(Notifications().pushNotificationsConsent, true);
    VorlaneAdapter::ToggleNotificationsOptIn(false);

    StartAtHome();
    EXPECT_EQ(Notifications().pushNotificationsConsent, false);
    EXPECT_EQ(Logged("Notifications disabled by user"), 1);
}

TEST_F(VorlaneAdapterTest, TheCalendarGreetsAReturningPlayerOnceADay)
{
    const auto calendars = [&] { return UserData::userStats().GetScreenViewCount(ScreenType::DAILY_REWARD); };
    config["RCVL_DAILY_REWARD_CONFIG"] = R"({"Enabled": true})";
    StartAtHome();
    Wait(1);
    EXPECT_EQ(calendars(), 0) << "Not on the first day";

    StartDaysLater(1);
    WaitFor([&] { return calendars() > 0; }, "the calendar");
    StateController::SetState<HomeState>(true).Forget();
    Wait(2);
    EXPECT_EQ(Logged("SceneController : Loaded"), 3) << "The home scene was loaded again under the calendar";
    EXPECT_EQ(Logged("trigger INIT"), 1);

    StartAtHome();
    Wait(1);
    // Screen views are counted per session, so 0 means this session showed no calendar, whatever
    // the one before it did.
    EXPECT_EQ(calendars(), 0) << "Not at the second start of a day";
}

TEST_F(VorlaneAdapterTest, ThePrivacyNoticeFollowsTheCalendarWhateverElseIsOpen)
{
    setup.profile.country = "US";
    setup.profile.region = "CA";
    config["RCVL_DAILY_REWARD_CONFIG"] = R"({"Enabled": true})";
    StartAtHome();
    WaitFor([&] { return CanTap("WithdrawConsentButton"); }, "the notice on the first day");

    StartDaysLater(1);
    WaitFor([&] { return CanTap("claimButton"); }, "the calendar");
    EXPECT_FALSE(Sees("WithdrawConsentButton"));
    // Taken before the rules open, as they would then be the top window. Hiding the calendar
    // beneath them must still bring the notice, which leaves two windows: the rules and the
    // notice.
    auto* calendar = UI::ShowableController::TopWindow();
    UI::ModalManager::RequestRulesDialog();
    calendar->Hide();
    WaitFor([&] { return Sees("WithdrawConsentButton"); }, "the notice, with the rules still open");
    EXPECT_EQ(UI::ShowableController::activeWindowCount(), 2);
}

TEST_F(VorlaneAdapterTest, TheScreenTurnsAsTheSettingsAskForThisClassOfDevice)
{
    StartAtHome();
    const auto* canvas = Stage::Root()->findChild<ScreenCanvas*>();
    const QSizeF upright = canvas->size();

    GameSettings::Edit().OrientationOnTablets = ScreenOrientationSimple::Landscape;
    // Initialize applies the edited settings. The simulated device is a phone, so the tablet
    // setting leaves the canvas as it was and only the phone setting turns it.
    VorlaneAdapter::instance().Initialize();
    EXPECT_EQ(canvas->size(), upright);

    GameSettings::Edit().OrientationOnPhones = ScreenOrientationSimple::Landscape;
    VorlaneAdapter::instance().Initialize();
    EXPECT_EQ(canvas->size(), upright.transposed());
}

TEST_F(VorlaneAdapterTest, TheEndAnimationPaysForAGameButNotForARound)
{
    config["RCVL_GAME_REWARD_CONFIG"] =
        R"({"GameRewardConfigs": [{"GameModeName": "GT_Solo", "BaseReward": {"Currencies": {"GEMS": 7}}}]})";
    StartAtHome();
    GameflowController::StartOrContinueGame(ContinuePolicy::FORCE_NEW_GAME,
                                            GameModeSettings::instance().GetGameMode("GT_Solo")->Index);
    WaitForScene("GamePlay");
    const auto& gems = Currencies::VirtualCurrenciesController::GetCurrency(Currencies::VirtualCurrencyType::GEMS);
    const int before = gems.amount();
    int completions = 0;
    VorlaneAdapter::OnEndAnimationComplete.Subscribe(AppOwner(), [&] { ++completions; });

    // The first argument tells a finished game from a finished round. The round goes first, so
    // that a wrong payment would show against the untouched balance.
    VorlaneAdapter::RequestEndAnimation(false, true).Forget();
    WaitFor([&] { return completions == 1; });
    EXPECT_EQ(gems.amount(), before);

    VorlaneAdapter::RequestEndAnimation(true, true).Forget();
    WaitFor([&] { return completions == 2; });
    EXPECT_EQ(gems.amount(), before + 7);
}

TEST_F(VorlaneAdapterTest, TheCloudDocumentDescribesThePlayer)
{
    StartAtHome();
    Count(GamesStarted, 4);
    StartDaysLater(3);
    Count(GamesStarted, 2);
    // The document is written once the app is at home, so another start is needed to bring the
    // last two games into it. The four games of three days ago count for the week and the total, 4
    // + 2 = 6, but not for the day.
    StartAtHome();

    const auto document = UserDocument();

    EXPECT_EQ(document.size(), 77);
    const std::map<QString, QString> expected{
        {"Games_started_1D", "2"}, {"Games_started_1W", "6"},        {"Games_started_Total", "6"},
        {"Ads_Enabled", "true"},   {"Rewarded_Click_Ratio_1W", "0"}, {"Network_WifiRatio_1D", "0"},
        {"InGameFeedback", ""},    {"Preferred_Mode_1M", "\"\""},    {"KTR_ID", ToJson(VorlaneAdapter::userKTRID())},
    };
    for (const auto& [field, json] : expected)
        EXPECT_EQ(document.at(field).text, json) << field.toStdString();
}

TEST_F(VorlaneAdapterTest, TheCloudDocumentRatesTheAdsOfADayAndOfAWeek)
{
    StartAtHome();
    const int today = Common::DaysFromMillenium(DateTime::Now());
    using Ads::AdMetrics;
    using enum VL_Analytics_Ad_Type;
    // Today has 1 impression for 7 + 1 requests, the week 6 for 16, and 3 clicks on 6 impressions
    // make 50. If the entry of ten days ago counted, the week would show 46 of 56, or 82.
    const std::vector<Ads::AdMetricsHistory> history{
        {today - 10, {AdMetrics{.adType = INTERSTITIAL, .impression = 40, .requested = 40, .clicked = 40}}},
        {today - 3, {AdMetrics{.adType = INTERSTITIAL, .impression = 5, .requested = 8, .clicked = 3}}},
        // The start asks for one more.
        {today, {AdMetrics{.adType = INTERSTITIAL, .impression = 1, .requested = 7}}},
    };
    JsonObjectLocalFile<std::vector<Ads::AdMetricsHistory>>("AdMetrics", true).Save(history);
    Close();
    StartAtHome();

    const auto document = UserDocument();
    // 1 of 8 and 6 of 16 are halves, rounded to the even neighbour; the older day is beyond the week.
    const std::map<QString, QString> expected{
        {"Interstitials_Success_Ratio_1D", "12"},
        {"Interstitials_Success_Ratio_1W", "38"},
        {"Interstitials_Click_Ratio_1W", "50"},
        {"Banners_Click_Ratio_1W", "0"},
    };
    for (const auto& [field, json] : expected)
        EXPECT_EQ(document.at(field).text, json) << field.toStdString();
}

TEST_F(VorlaneAdapterTest, TheCloudDocumentIsWrittenOncePerIntervalWhateverFails)
{
    ExpectLog("Updating user data on firestore failed");
    AllowLog("CloudError");
    config["RCVL_FSTORE_UPDATE_INTERVAL_SEC"] = "10";
    StartAtHome();
    // A second call must not start a second chain of updates, which would double the writes.
    VorlaneAdapter::instance().OnMainStateFirstTime();
    Wait(1);
    EXPECT_EQ(DocumentWrites(), 1);

    LocalFaults().insert(Fault::DocumentWrite);
    Wait(10);
    LocalFaults().clear();
    // The write due at 10 seconds has failed, and the next is not hurried: it comes at 20. Debug
    // mode, switched on at 11, leaves that running wait alone and sets the following ones to 60
    // seconds, so the third write comes at 80.
    DebugController::SetIsDeveloperDevice(true);
    Wait(10);
    EXPECT_EQ(DocumentWrites(), 2);

    Wait(50);
    EXPECT_EQ(DocumentWrites(), 2) << "Debug mode has its own interval";
    Wait(10);
    EXPECT_EQ(DocumentWrites(), 3);

    Wait(30);
    // Writes at once, at about 111 seconds, and starts a new wait of 60. The old chain would have
    // written at 140; the next write comes only at 171.
    VorlaneAdapter::instance().TriggerFirestoreUpdate();
    Wait(1);
    EXPECT_EQ(DocumentWrites(), 4);
    Wait(58);
    EXPECT_EQ(DocumentWrites(), 4) << "the chain that waited has given way";
    Wait(2);
    EXPECT_EQ(DocumentWrites(), 5);
}

TEST_F(VorlaneAdapterTest, AnIntervalThatIsNoTimeGivesTheDefaultOne)
{
    // Taken literally, these would write again without pause. One write in ten seconds shows that
    // a longer default is used instead.
    for (const char* interval : {"0", "-5"}) {
        config["RCVL_FSTORE_UPDATE_INTERVAL_SEC"] = interval;
        StartAtHome();
        Wait(10);
        EXPECT_EQ(DocumentWrites(), 1) << interval;
        Close();
    }
}

TEST_F(VorlaneAdapterTest, TheQuestionAboutNotificationsReturnsAfterActiveDays)
{
    config["RCVL_NOTIF_OPTIN_REPEAT_INTERVAL"] = "[1, 2]";
    StartAtHome();
    Count(RoundsPlayed, 9);
    EXPECT_FALSE(AskAndAnswer("Later"));
    Count(RoundsPlayed, 1);

    // A braced list is evaluated from left to right, so the first element is the first question
    // and the second a repeat on the same day.
    std::vector<bool> asked{AskAndAnswer("Later"), AskAndAnswer("Later")};
    for (int visit = 0; visit < 5; ++visit) {
        StartDaysLater(4);
        asked.push_back(AskAndAnswer("Later"));
    }

    // Intervals count days on which the app was opened, not the four calendar days between visits.
    // After the first question the interval is 1, so visit 1 asks; then it is 2, so visit 3 asks;
    // the last interval repeats, so visit 5 asks.
    EXPECT_THAT(asked, testing::ElementsAre(true, false, true, false, true, false, true));
}

TEST_F(VorlaneAdapterTest, ABrokenRepeatListIsLoggedAndTheQuestionStillAnswered)
{
    config["RCVL_NOTIF_OPTIN_MIN_ROUNDS"] = "0";
    for (const QString& broken : {"[1, 2", "null", "[]"}) {
        config["RCVL_NOTIF_OPTIN_REPEAT_INTERVAL"] = broken;
        AllowLog("RCVL_NOTIF_OPTIN_REPEAT_INTERVAL");
        ExpectLog("The notification opt-in has no repeat intervals");
        StartAtHome();
        // Makes the question due now, as the list gives no interval to work from. With nothing to
        // point at, the index stays at -1, and the date of the question is stored nevertheless.
        Notifications().nextDistinctDaysCountToAsk = 0;
        EXPECT_TRUE(AskAndAnswer("Later")) << broken.toStdString();
        EXPECT_EQ(Notifications().lastRequestForPushNotificationDate, TodayNumber());
        EXPECT_EQ(Notifications().intervalIndex, -1);

        Close();
        StartAtHome();
        EXPECT_EQ(Notifications().lastRequestForPushNotificationDate, TodayNumber()) << "saved all the same";
        // One more active day is required, so the question stays away although the list is still
        // broken.
        Notifications().nextDistinctDaysCountToAsk = 1;
        ExpectLog("The notification opt-in has no repeat intervals");
        EXPECT_FALSE(AskAndAnswer("Later"));
        Close();
    }
}

TEST_F(VorlaneAdapterTest, AYesSwitchesNotificationsOnUnlessTheQuestionIsDisabled)
{
    config["RCVL_NOTIF_OPTIN_MIN_ROUNDS"] = "0";
    config["RCVL_NOTIF_IOS_OPTIN_DISABLED"] = "true";
    StartAtHome();
    // The refusal is saved and still holds at the second start, so the consent found at the end
    // can only come from the answer.
    VorlaneAdapter::ToggleNotificationsOptIn(false);
    EXPECT_FALSE(AskAndAnswer("SetupNow"));

    config["RCVL_NOTIF_IOS_OPTIN_DISABLED"] = "false";
    StartAtHome();
    EXPECT_TRUE(AskAndAnswer("SetupNow"));
    EXPECT_EQ(Notifications().pushNotificationsConsent, true);
}

} // namespace
