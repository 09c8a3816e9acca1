/*
 * Sends reports through the analytics controller and reads back what each provider received from
 * the local journals. StartServices loads the user data and starts the bridges before the
 * controller, and reports made earlier wait in a cache until then. Sent, Latest and ValuesOf
 * filter the journals, which outlast a Restart, so expectations after one include the earlier
 * sessions. Settings, cloud lists and faults have to be in place before StartServices, since the
 * controller takes them in while it starts.
 */
#include "Platform/Device/Preferences.h"
#include "Platform/Services/Cloud/DocumentDatabase.h"
#include "Platform/Services/Local/LocalFaults.h"
#include "Platform/Services/Local/LocalStore.h"
#include "Platform/Services/Reporting/LocalAttribution.h"
#include "Platform/Services/Reporting/LocalCloudAnalytics.h"
#include "Runtime/Analytics/Analytics/AmplitudeSettings.h"
#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/Analytics/AnalyticsSettings.h"
#include "Runtime/Analytics/Attribution/AppsFlyerAttributionController.h"
#include "Runtime/Analytics/GameAnalyticsSettings.h"
#include "Runtime/Bridges/Firebase/FirebaseManager.h"
#include "Runtime/Notifications/NotificationData.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserPreferences.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Runtime/UserDataHelpers/UserUniqueID.h"
#include "Tests/Support/EngineTest.h"

#include <QDir>

using namespace Vorlane;
using namespace std::chrono_literals;

namespace Testing {
namespace {

using Analytics = AnalyticsController;
using Names = std::vector<QString>;

// The two journals compared throughout: the same report can have another name and other parameters
// in each.
constexpr auto cloud = LocalCloudAnalytics::eventJournal;
constexpr auto attribution = LocalAttribution::journal;

// Holds the start sequence and the journal readers that the tests share.
class AnalyticsTest : public EngineTest {
protected:
    void StartServices()
    {
        // The user data comes first, as the services started below draw on it.
        UserData::LoadAll();
        FirebaseManager::instance().InitializeService({}).Forget();
        AppsFlyerManager::instance().InitializeService({}).Forget();
        RemoteConfigController::instance().InitializeService({}).Forget();
        // Just the controller is awaited. It is given the remote config as a dependency, while the
        // calls above run on by themselves.
        Await(Analytics::instance().InitializeService({&RemoteConfigController::instance()}));
        Wait(2);
    }

    /// Replaces a cloud list and starts the app again, which is when they are read.
    void RestartWithCloudList(const QString& document, const QString& field, const Names& values)
    {
        // Written before the restart, because a list changed in a running session would have no
        // effect on it.
        Await(FirebaseManager::ProjectFirestore()
                  .Collection("analytics")
                  .Document(document)
                  .Set(std::map<QString, Names>{{field, values}}));
        Restart();
        StartServices();
    }

    /// The names in a provider's journal that begin with one of the prefixes.
    static Names Sent(const QString& journal, const Names& prefixes)
    {
        // Keeps the order of sending. The match is by prefix, so "invite" finds "invite_send" in
        // the cloud but not "af_invite" in the attribution journal.
        Names names;
        for (const auto& entry : LocalStore::Journal(journal)) {
            if (std::ranges::any_of(prefixes, [&](const QString& prefix) { return entry.name.startsWith(prefix); }))
                names.push_back(entry.name);
        }
        return names;
    }

    /// The latest entry of this name as JSON, without the generic parameters.
    static QString Latest(const QString& journal, const QString& name)
    {
        // Stays empty if no entry has the name, so comparing it with JSON also shows that the
        // event was sent.
        QString latest;
        for (auto& [entryName, details] : LocalStore::Journal(journal)) {
            if (entryName != name)
                continue;
            // These vary with the user and would spoil a comparison with fixed text. erase answers
            // 1 when the key was there, so each matching entry is also checked for carrying all
            // three.
            for (const char* generic : {"ktr_id", "af_id", "debug_mode"})
                EXPECT_EQ(details.erase(generic), 1U) << generic;
            latest = JsonText(details);
        }
        return latest;
    }

    // Lists the values in the order they were set, so the last one is the current one.
    static Names ValuesOf(const QString& property)
    {
        Names values;
        for (const auto& [name, value] : LocalStore::Journal(LocalCloudAnalytics::propertyJournal)) {
            if (name == property)
                values.push_back(QString::fromStdString(value.get<std::string>()));
        }
        return values;
    }
};

TEST_F(AnalyticsTest, ARatingReachesEachProviderInItsOwnWords)
{
    StartServices();
    Analytics::OnRateOurAppSubmited(4, 5, "Too Easy");

    // The cloud gets numbers and the attribution service gets the same values as strings. Both
    // receive the text in lower case.
    EXPECT_EQ(Latest(cloud, "rate"), R"({"rate":4,"max_rate":5,"content":"too easy"})");
    EXPECT_EQ(Latest(attribution, "af_rate"),
              R"({"af_max_rating_value":"5","af_rating_value":"4","content":"too easy"})");
    // Relies on the rating being the last thing reported to the cloud. The generic parameters are
    // read here because Latest strips them.
    const JsonTree sent = LocalStore::Journal(cloud).back().details;
    EXPECT_EQ(sent["ktr_id"], UserData::uniqueId().KTRID.toLower().toStdString());
    EXPECT_EQ(sent["af_id"], AppsFlyerManager::AppsFlyerId().toStdString());
    EXPECT_EQ(sent["debug_mode"], "false");
}

TEST_F(AnalyticsTest, TheShippedSettingsRouteEveryPropertyAndAllLoad)
{
    // Works on a copy, so indexing a property without targets adds an empty entry here and not in
    // the settings.
    auto targets = AnalyticsSettings::instance().PropertyTargets();
    for (const auto property : EnumValues<VL_Analytics_Property>())
        EXPECT_FALSE(targets[property].empty()) << ToString(property).toStdString();
    // Amplitude is not in use, but its settings must still be readable.
    EXPECT_NO_THROW(AmplitudeSettings::instance());
}

TEST_F(AnalyticsTest, ReportsKeepTheirWireFormat)
{
    struct Case {
        // A plain function pointer, which the lambdas below fit because they capture nothing.
        void (*report)();
        QString name;
        QString parameters;
    };
    using enum VL_Analytics_GameFlow;
    // Texts arrive in lower case. In a game flow without values, missing numbers become 0, and a
    // missing result becomes "null" at the end of a game but is left out of a pause. A result of
    // -1 reads "lost".
    const Case cases[] = {
        {[] { Analytics::OnAdClicked(VL_Analytics_Ad_Type::BANNER, 3, "N_B1"); }, "ad_click_banner",
         R"({"ad_type":"banner","ad_placement":"n_b1","total":3})"},
        {[] { Analytics::OnAdViewed(VL_Analytics_Ad_Type::APP_OPEN, 1, {}); }, "ad_view_app_open",
         R"({"ad_type":"app_open","ad_placement":"null","total":1})"},
        {[] { Analytics::OnGameFlow(ROUND_END, "GT_Solo", 2, 50, 7, 1, 180, -1); }, "round_end",
         R"({"mode":"gt_solo","ai_level":2,"win_ratio":50,"game_id":7,"round_id":1,"score":180,"result":"lost"})"},
        {[] { Analytics::OnGameFlow(GAME_END, "m", 0, {}, {}, {}, {}, {}); }, "game_end",
         R"({"mode":"m","ai_level":0,"win_ratio":0,"game_id":0,"round_id":0,"score":0,"result":"null"})"},
        {[] { Analytics::OnGameFlow(GAME_PAUSE, "m", 0, {}, {}, {}, {}, 1); }, "game_pause",
         R"({"mode":"m","ai_level":0,"win_ratio":0,"game_id":0,"round_id":0,"score":0})"},
        {[] { Analytics::OnScreenViewed({}, "home", 1, {}); }, "screen_view_home", R"({"name":"home","total":1})"},
        {[] { Analytics::OnScreenViewed("home", "rules", 2, TimeSpan::FromSeconds(1.5)); }, "screen_view_rules",
         R"({"origin":"home","name":"rules","total":2,"duration":"1.500"})"},
        {[] { Analytics::OnVorlaneInitialized(TimeSpan::FromSeconds(64.25)); }, "vorlane_initialized",
         R"({"duration":"4.250"})"},
        {[] { Analytics::OnTutorialCompleted("GAMEPLAY", "Goal"); }, "tutorial_completion",
         R"({"content":"gameplay","success":"false","dropped_at":"goal"})"},
        {[] { Analytics::OnPurchaseValidated("EUR", "1.99", "Pack", "Gems", 1); }, "purchase",
         R"({"currency":"eur","revenue":"1.99","quantity":1,"content_type":"gems","content_id":"pack"})"},
        {[] { Analytics::OnRateOurAppSubmited(5, 5, std::nullopt); }, "rate",
         R"({"rate":5,"max_rate":5,"content":"null"})"},
        {[] {
             // The time goes out in the American order of month, day and year with a twelve-hour
             // clock, so 18:00:07 on 5 March reads "3/5/2026 6:00:07 pm".
             Analytics::OnAppOpenendThroughNotification(
                 NotificationData{{}, "Hi", 2, DateTime(2026, 3, 5, 18, 0, 7, DateTimeKind::Utc), 3});
         },
         "notification_open",
         R"({"notif_id":"hi","source":"local","schedule_position":"2","scheduled_at_utc":"3/5/2026 6:00:07 pm","days_after":"3"})"},
        {[] { Analytics::OnAdRevenuePaid(Ads::MediationType::NONE, "Net", 0.25, "USD", "Unit", "BANNER"); },
         "ad_impression",
         R"({"ad_format":"banner","ad_unit_name":"unit","ad_platform":"none","ad_source":"net","value":0.25,"currency":"usd"})"},
    };
    // Raised by the rating without a text. The event is still sent, with "null" as its content.
    ExpectLog("null value for CONTENT analytic parameter is not allowed");
    StartServices();
    for (const auto& [report, name, parameters] : cases) {
        report();
        EXPECT_EQ(Latest(cloud, name), parameters) << name.toStdString();
    }

    // Clicks and views reach the attribution service, but the revenue reported with
    // MediationType::NONE does not. The same report with a named mediation adds exactly one entry.
    EXPECT_EQ(Sent(attribution, {"ad_"}), (Names{"ad_click_banner", "ad_view_app_open"}));
    Analytics::OnAdRevenuePaid(Ads::MediationType::APPLOVIN, "Net", 0.25, "USD", "Unit", "BANNER");
    EXPECT_EQ(Sent(attribution, {"ad_revenue"}).size(), 1U);
}

TEST_F(AnalyticsTest, ReportsMadeDuringStartUpArriveInOrderAndSendOnceHolds)
{
    // All of these come before StartServices and land in the cache.
    Analytics::OnInviteSent("menu");
    Analytics::OnOnboardingComplete();
    Analytics::OnGemsSpent("hint", "hint", 5);
    // The repeated onboarding must be dropped, although the first one is still in the cache and
    // uncounted.
    Analytics::OnOnboardingComplete();
    Analytics::OnRemoveAdsPurchased(true);
    Analytics::OnRemoveAdsPurchased(false);
    // An event counts when it is sent and not when it is reported.
    EXPECT_EQ(Analytics::GetCustomEvent(VL_Analytics_Custom_Event::Invite_Send)->TriggerCount(), 0);
    StartServices();
    Analytics::OnInviteSent("home");

    const Names prefixes{"invite", "onboarding", "spent", "ktr_install"};
    // ktr_install is raised by the start itself. It follows the cached events, and the invitation
    // made afterwards comes last.
    const Names expected{"invite_send", "onboarding_complete", "spent_gems", "ktr_install", "invite_send"};
    EXPECT_EQ(Sent(cloud, prefixes), expected);
    EXPECT_EQ(ValuesOf("Ads_Enabled"), Names{"true"}) << "once, with the first-open default that was set last";

    Restart();
    StartServices();
    // The count is kept in the preferences, so an event allowed once stays silent in a later
    // session too.
    Analytics::OnOnboardingComplete();
    EXPECT_EQ(Sent(cloud, prefixes), expected);
    EXPECT_EQ(Preferences::GetInt("Invite_Send_TimesSent"), 2);
    EXPECT_EQ(Preferences::GetInt("Onboarding_Complete_TimesSent"), 1);
}

TEST_F(AnalyticsTest, AFailedInitialisationStillSendsTheCache)
{
    // Reported before the start, so it can reach the cloud through the cache alone.
    Analytics::OnInviteSent("menu");
    UserData::userStats().personas.clear();
    UserData::userStats().objectFile.toleratesSaveErrors = false; // So that a failed save fails the initialisation.
    Frames(1);
    // Puts a folder where the statistics file was, so that saving fails. The file has to go first,
    // as both have the same name, and the test stops here if the swap did not work.
    ASSERT_TRUE(QDir(dataFolder.path()).remove("Stats") && QDir(dataFolder.path()).mkdir("Stats"));
    ExpectLog("Stats");
    StartServices();

    // The controller ends in failure, yet the cached invitation must still go out.
    EXPECT_EQ(Analytics::instance().Status(), ServiceStatus::InitializedWithFailure);
    EXPECT_EQ(Sent(cloud, {"invite"}), Names{"invite_send"});
}

TEST_F(AnalyticsTest, AMissingEntryHasNoTargetsAndOfTwoTheFirstCounts)
{
    using enum VL_Analytics_Custom_Event;
    // A reference to the settings in use, so the changes reach the controller. They have to be
    // made before it starts.
    auto& configs = AnalyticsSettings::Edit().customEventConfigs;
    std::erase_if(configs, [](const auto& config) { return config.Event == Spent_Gems; });
    // Placed before the shipped entry, so this one counts. Its mask leaves out the bit for 2, and
    // the event reaches the cloud but not the attribution service.
    configs.insert(configs.begin(), {Invite_Send, false, 1 | 4 | 8});
    ExpectLog("0 entries for Spent_Gems");
    ExpectLog("2 entries for Invite_Send");
    StartServices();
    Analytics::OnGemsSpent("hint", "hint", 5);
    Analytics::OnInviteSent("menu");

    EXPECT_EQ(Sent(cloud, {"invite", "spent"}), Names{"invite_send"});
    EXPECT_EQ(Sent(attribution, {"af_invite", "af_spent"}), Names{});
    // An event without an entry goes nowhere, but it is still counted.
    EXPECT_EQ(Preferences::GetInt("Spent_Gems_TimesSent"), 1);
}

TEST_F(AnalyticsTest, TheListsCanBeEditedByKeyButNotWithTwoEntriesForOne)
{
    using enum VL_Analytics_Custom_Event;
    // A copy, so that the edits below stay out of the shared settings.
    AnalyticsSettings settings = AnalyticsSettings::instance();
    auto configs = settings.CustomEventConfigs();
    // As many keys as events means that the shipped list has an entry for each one.
    ASSERT_EQ(configs.size(), EnumValues<VL_Analytics_Custom_Event>().size());
    configs.at(Rate).Single = true;
    configs.erase(Test_Event);
    settings.SetCustomEventConfigs(configs);
    // The list is written back from the map and takes on the order of its keys.
    EXPECT_EQ(settings.customEventConfigs.front().Event, Consent_Optin);
    EXPECT_TRUE(settings.CustomEventConfigs().at(Rate).Single);

    auto properties = settings.PropertyConfigs();
    // The mask now names a single provider, Amplitude, and so leaves the property without any
    // target.
    properties.at(VL_Analytics_Property::Music).targetServicesMask = 8;
    settings.SetPropertyConfigs(properties);
    EXPECT_TRUE(settings.PropertyTargets().at(VL_Analytics_Property::Music).empty()) << "Amplitude is not in use";

    // A map has room for one entry per key. Building it from a list with a duplicate throws
    // instead of quietly losing one.
    settings.adEventConfigs.push_back(settings.adEventConfigs.front());
    EXPECT_THROW(settings.AdEventConfigs(), DataError);
    GameAnalyticsSettings game = GameAnalyticsSettings::instance();
    game.gameEventConfigs.push_back(game.gameEventConfigs.back());
    EXPECT_THROW(game.GameEventConfigs(), DataError);
}

TEST_F(AnalyticsTest, AParameterTellsItsValueOfEachKind)
{
    using Parameter = AnalyticsEventParamenter;
    // What a parameter answers when asked for a kind of number it does not hold. lowest() is
    // needed for the double, since min() is the smallest positive value there.
    constexpr auto noLong = std::numeric_limits<std::int64_t>::min();
    constexpr auto noDouble = std::numeric_limits<double>::lowest();
    const auto text = Parameter::FromString(VL_Analytics_Parameters::NAME, "Home");
    // A name given as text takes the place of one from the enumeration.
    const auto whole = Parameter::FromLong(QString("Count"), -3);
    const auto fraction = Parameter::FromDouble(VL_Analytics_Parameters::VALUE, 0.5);
    EXPECT_EQ(std::tuple(text.stringValue(), text.longValue(), text.doubleValue()),
              std::tuple("home", noLong, noDouble));
    EXPECT_EQ(std::tuple(whole.stringValue(), whole.longValue(), whole.doubleValue()), std::tuple("", -3, noDouble));
    EXPECT_EQ(std::tuple(fraction.stringValue(), fraction.longValue(), fraction.doubleValue()),
              std::tuple("", noLong, 0.5));
}

TEST_F(AnalyticsTest, ADynamicSendGoesOutAtOnceUnderItsNameAndUncounted)
{
    StartServices();
    // The name is used as given for both providers, without the "af_" that the attribution service
    // gets for a regular invitation.
    Analytics::SendDynamicEvent("invite_send_test", VL_Analytics_Custom_Event::Invite_Send,
                                {AnalyticsEventParamenter::FromString(VL_Analytics_Parameters::ORIGIN, "Debug")});
    EXPECT_EQ(Latest(cloud, "invite_send_test"), R"({"origin":"debug"})");
    EXPECT_EQ(Sent(attribution, {"invite_send_test"}), Names{"invite_send_test"});
    EXPECT_EQ(Preferences::GetInt("Invite_Send_TimesSent"), 0);
}

TEST_F(AnalyticsTest, RetentionFollowsTheDaysSinceInstall)
{
    // The first start sends nothing, and the second one on the same day sends d0. There is no
    // start on day 1, so d1 comes with day 2. Days 6, 9, 29 and 89 lie between a milestone already
    // sent and the next one, and add nothing.
    const std::pair<int, Names> starts[] = {
        {0, {}},
        {0, {"retention_d0"}},
        {2, {"retention_d1"}},
        {3, {"retention_d3"}},
        {6, {}},
        {7, {"retention_d7"}},
        {9, {}},
        {10, {"retention_d10"}},
        {29, {}},
        {30, {"retention_d30"}},
        {89, {}},
        {90, {"retention_d90"}},
    };
    Names expected;
    for (const auto& [day, events] : starts) {
        Restart(LocalTime("2026-03-05T14:00:00") + day * 24h);
        StartServices();
        // The journal keeps the earlier sessions, so the expectation grows along with it.
        expected.insert(expected.end(), events.begin(), events.end());
        EXPECT_EQ(Sent(attribution, {"retention"}), expected) << "on day " << day;
    }
}

TEST_F(AnalyticsTest, SegmentsRaiseTheirConversions)
{
    const Names conversions{"new_user", "user_", "ktr_conversion"};
    StartServices();
    auto& stats = UserData::userStats();
    // The segment alone raises its conversion. The reported cheat and the consent to notifications
    // add no further one yet.
    stats.SetPlayerLifecycle(KTR_Lifecycle::New_User);
    UserData::preferences().notificationSettings.pushNotificationsConsent = true;
    Analytics::OnCheatUsed("hint", 5);
    Names expected{"new_user_conversion"};
    EXPECT_EQ(Sent(cloud, conversions), expected) << "no acquisition event before a game is completed";

    stats.SetPlayerLifecycle(KTR_Lifecycle::User_New);
    stats.SetPlayerEngagement(KTR_Engagement::Engaged_High);
    // critical(9) makes "ktr_conversion_critical_event_9".
    const auto critical = [](int number) { return Format("ktr_conversion_critical_event_{0}", number); };
    // The order matters, as the list is compared with the journal as sent.
    expected.insert(expected.end(), {"user_new_conversion", critical(1), critical(2), critical(9), critical(10),
                                     "user_new_engaged_conversion", "user_d1_engaged_high_conversion", critical(17),
                                     "user_d3_engaged_high_conversion", critical(18)});
    EXPECT_EQ(Sent(cloud, conversions), expected);
    // Install comes from the start itself, the other two from the calls above.
    EXPECT_EQ(ValuesOf("KTR_Lifecycle_Segment"), (Names{"Install", "New_User", "User_New"}));
    EXPECT_EQ(ValuesOf("KTR_Main_Persona").back(), "User_D3_Engaged_High");
}

TEST_F(AnalyticsTest, TheStatisticsReportAGameAfterCountingIt)
{
    constexpr auto type = GameStartedType::VsRobot;
    StartServices();
    auto& stats = UserData::userStats();
    // Follows one game through the calls in the order the app would make them, each of which has
    // to raise its own report.
    stats.NewGameStarted(type, "Duel");
    stats.RoundStarted(type, "Duel", 1, 0);
    stats.GamePaused(type, "Duel", 1, 20);
    stats.GameResumed(type, "Duel", 1, 20);
    // A round without a winner or loser is passed as an empty result and reported as "draw".
    stats.RoundCompleted(type, "Duel", 1, 200, std::nullopt);
    stats.GameCompleted(type, "Duel", 1, 200, 60, 3, true);

    EXPECT_EQ(Sent(cloud, {"game_", "round_"}),
              (Names{"game_start", "round_start", "game_pause", "game_resume", "round_end", "game_end"}));
    EXPECT_TRUE(
        Latest(cloud, "round_end").endsWith(R"("win_ratio":0,"game_id":1,"round_id":1,"score":200,"result":"draw"})"));
    // The ratio is 0 when the round ends and 100 here, because the won game, the first to be
    // completed, is counted before its report is put together.
    EXPECT_TRUE(
        Latest(cloud, "game_end").endsWith(R"("win_ratio":100,"game_id":1,"round_id":1,"score":200,"result":"win"})"));
    EXPECT_EQ(ValuesOf("Preferred_Mode_1W").back(), "3");
}

TEST_F(AnalyticsTest, LimitedGameEventsStopAfterAHundredGames)
{
    StartServices();
    // The statistic adds up, so the click is sent at 99 games and held back at 100. The tutorial
    // event goes out at 100 games too, as it is not limited.
    for (const int games : {99, 1}) {
        UserData::userStats().GetUserStatistic(UserGameStatisticType::GamesPlayed)->UpdateStatistic(games);
        Analytics::SendGameEvent(GM_Analytics_Event::Click_roll);
    }
    Analytics::SendGameEvent(GM_Analytics_Event::Tutorial_start);

    EXPECT_EQ(Sent(cloud, {"click", "tutorial"}), (Names{"click_roll", "tutorial_start"}));
}

TEST_F(AnalyticsTest, CloudListsSteerSuffixesScreensAndProviders)
{
    StartServices();
    Analytics::OnCheatUsed("Hint", 5);
    // The first cheat was reported before the list existed and has its suffix. The second has the
    // plain name.
    RestartWithCloudList("event_with_suffix", "events", {"power_used"});
    Analytics::OnCheatUsed("Hint", 5);
    EXPECT_EQ(Sent(cloud, {"power"}), (Names{"power_used_hint", "power_used"}));

    // "Rules" does not match the screen "rules", since the comparison is exact, and so just "home"
    // is blocked.
    RestartWithCloudList("screenview_blacklist", "screenviews", {"home", "Rules"});
    Analytics::OnScreenViewed({}, "home", 1, {});
    Analytics::OnScreenViewed({}, "rules", 1, {});
    EXPECT_EQ(Sent(cloud, {"screen"}), Names{"screen_view_rules"});

    // An unknown name in the list is passed over. The cloud is not listed and receives nothing.
    RestartWithCloudList("active_services", "services", {"nobody", "APPSFLYER"});
    Analytics::OnInviteSent("menu");
    EXPECT_EQ(Sent(cloud, {"invite"}), Names{});
    EXPECT_EQ(Sent(attribution, {"af_invite"}), Names{"af_invite"});

    Restart();
    // Set after the restart and before the services start, which is when the lists are read. The
    // list of active providers written above is therefore not applied, and the cloud gets the
    // event again.
    LocalFaults().insert(Fault::DocumentRead);
    AllowLog("The cloud did not answer");
    StartServices();
    Analytics::OnInviteSent("menu");
    EXPECT_EQ(Sent(cloud, {"invite"}), Names{"invite_send"}) << "the settings hold while the lists cannot be read";
}

TEST_F(AnalyticsTest, SendAllRaisesEveryEventOfTheFramework)
{
    StartServices();
    Analytics::SendAllEvents();

    // The counts pin down how many events each family has, so adding a screen or a conversion
    // means changing them here.
    EXPECT_EQ(Sent(cloud, {"ad_request_"}).size(), 4U);
    EXPECT_EQ(Sent(cloud, {"screen_view_"}).size(), 32U);
    EXPECT_EQ(Sent(cloud, {"ktr_conversion"}).size(), 18U);
    // The game's own events, such as click_roll, are not part of this run.
    EXPECT_EQ(Sent(cloud, {"test_event", "click"}), Names{"test_event"});
}

TEST_F(AnalyticsTest, ConversionDataYieldsTheTrackedKeysAsJson)
{
    AppsFlyerAttributionController controller;
    AppsFlyerAttributionController::SegmentFilters received;
    controller.ConversionDataSuccessAction.Subscribe(&controller, [&](const auto& filters) { received = filters; });
    // Values are handed on as JSON text, so a string keeps its quotes and 7 becomes "7". The key
    // "other" is not tracked and is dropped.
    controller.onConversionDataSuccess(R"({"media_source": "poster", "campaign_id": 7, "other": true})");

    EXPECT_EQ(received, (decltype(received){{"media_source", R"("poster")"}, {"campaign_id", "7"}}));
    // Two tracked keys were found and ten are logged as missing, twelve in all.
    EXPECT_EQ(Logged("not found in conversionDataDictionary"), 10);
    // Text that cannot be parsed gives an empty result instead of an exception.
    EXPECT_TRUE(controller.GetAppsflyerSegmentFilters("not JSON").empty());
}

} // namespace
} // namespace Testing
