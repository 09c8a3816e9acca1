/*
 * Checks who is asked for consent, how the answer reaches the consent service and what survives a
 * restart. StartIn points the Iubenda settings at a loopback server, so a test can choose the
 * replies and read the requests. Calling StartIn again plays a later run on the same data folder,
 * which is how offline answers, withdrawals and damaged records are carried over. WaitForRequests
 * watches what the server has received, WaitForAnswers what the app has logged about the outcome.
 */
#include "Platform/Device/Device.h"
#include "Platform/Engine/Scenes.h"
#include "Platform/Services/Local/LocalStore.h"
#include "Platform/Services/Reporting/LocalSocialNetwork.h"
#include "Runtime/Bridges/Iubenda/IubendaManager.h"
#include "Runtime/Bridges/Iubenda/IubendaSettings.h"
#include "Runtime/Consent/ConsentController.h"
#include "Runtime/VorlaneAdapter.h"
#include "Tests/Support/Journey.h"
#include "Tests/Support/LoopbackServer.h"
#include "Tests/Support/OfflineComplaints.h"
#include "Tests/Support/ReportedEvents.h"

#include <QDir>

namespace Vorlane {
namespace {

class ConsentJourney : public Testing::Journey {
protected:
    ConsentJourney() { config["RCVL_TUTORIAL_CONFIG"] = "{}"; }

    /// Answers with the first scene in which the player can do something.
    QString StartIn(const QString& country, const QString& region = {})
    {
        setup.profile.country = country;
        setup.profile.region = region;
        Start();
        // Done after Start and in each run, before the test lets the player answer anything.
        IubendaSettings::Edit().domain = server.Url("/");
        WaitFor([] { return Scenes::ActiveName() == "GDPR" || Scenes::ActiveName() == "Home"; });
        Wait(1);
        // Asked again after the extra second, so the result is the scene active by then, not
        // necessarily the one that ended the wait.
        return Scenes::ActiveName();
    }

    void WaitForRequests(std::size_t count)
    {
        WaitFor([&] { return server.Requests().size() >= count; }, "the consent service");
    }

    void WaitForAnswers(int count)
    {
        // A request seen by the server is not yet dealt with by the app; this log line shows that
        // it is. A timeout counts as a result too.
        WaitFor([&] { return Logged("Iubenda request result: ") >= count; }, "its answer");
    }

    // Lives as long as the test, so requests add up over restarts: the first post of a second run
    // can be request 2.
    LoopbackServer server;
};

TEST_F(ConsentJourney, WhoIsAskedDependsOnWhereTheyAre)
{
    AllowLog("GeoLocation");
    AllowLog("404");
    // Country, expected first scene, expected policy. An unknown country is asked to be on the
    // safe side although its policy is still NONE.
    const std::vector<std::array<QString, 3>> cases{
        {"GB", "GDPR", "GDPR"}, {"CH", "Home", "NONE"}, {"US", "Home", "NONE"}, {"", "GDPR", "NONE"}};
    for (const auto& [country, scene, policy] : cases) {
        Close();
        // The answers of the previous country must not carry over; the run is closed first because
        // it uses this folder.
        QDir(dataFolder.path()).removeRecursively();
        EXPECT_EQ(StartIn(country), scene) << country.toStdString();
        EXPECT_EQ(ConsentController::ConsentPolicy(), policy);
    }
    // The last journal entry belongs to the last case, the one without a country.
    EXPECT_EQ(LocalStore::Journal(LocalSocialNetwork::journal).back().details["collects_advertiser_id"], false)
        << "not located and not asked yet";
    Shot("consent");
}

TEST_F(ConsentJourney, ConsentGivenOfflineIsPostedOnceAtTheNextOnlineStart)
{
    for (const char* complaint : Testing::offlineComplaints)
        AllowLog(complaint);
    server.Answer("/consent", 200, "{}");
    setup.profile.online = false;
    ASSERT_EQ(StartIn("DE"), "GDPR");
    Tap("GiveConsentButton");
    WaitForScene("Home");

    setup.profile.online = true;
    EXPECT_EQ(StartIn("DE"), "Home");
    WaitForAnswers(1);
    // A further start follows, so that a second post of the same consent would show up in the
    // count below.
    const QByteArray id = VorlaneAdapter::userKTRID().toUtf8();
    EXPECT_EQ(StartIn("DE"), "Home");

    ASSERT_EQ(server.Requests().size(), 1);
    EXPECT_EQ(server.Requests()[0].headers.at("apikey"), "local-consent-key");
    // Compared as one string, so the order of the fields and the explicit nulls matter. The
    // player's id appears twice, as the subject's id and in front of the e-mail domain.
    EXPECT_EQ(server.Requests()[0].body.toStdString(),
              (R"({"id":null,"owner":null,"source":null,"subject":{"id":")" + id + R"(","email":")" + id +
               R"(@players.example.com","first_name":null,"last_name":null,"full_name":null,"verified":false,)"
               R"("owner_id":null},"preferences":{"general":true},"legal_notices":[],"ip_address":null})")
                  .toStdString());
    // The key travels in the header but must not turn up in the log.
    EXPECT_EQ(Logged("local-consent-key"), 0);
}

TEST_F(ConsentJourney, AWithdrawalSurvivesQuittingDuringAPost)
{
    // No reply is set up for /consent yet, so the first post stays open while the player
    // withdraws.
    StartIn("FR");
    Tap("GiveConsentButton");
    WaitForRequests(1);
    WaitForScene("Home");
    ConsentController::WithdrawConsent();
    Wait(1);
    EXPECT_EQ(server.Requests().size(), 1) << "one post at a time";
    PowerOff();

    server.Answer("/consent", 200, "{}");
    // The withdrawal was stored before the power went: the new run asks again and request 2
    // carries the refusal.
    EXPECT_EQ(StartIn("FR"), "GDPR");
    WaitForRequests(2);
    EXPECT_TRUE(server.Requests()[1].body.contains(R"("general":false)"));
}

TEST_F(ConsentJourney, APostThatHangsIsGivenUpSoThatTheNextAnswerGetsThrough)
{
    StartIn("FR");
    Tap("GiveConsentButton");
    WaitForRequests(1);
    WaitForScene("Home");
    ConsentController::WithdrawConsent();

    // This reply is meant for the second post. It is not JSON, so one test covers both the timeout
    // and the parse error.
    server.Answer("/consent", 200, "<html>");
    ExpectLog("Request timeout");
    ExpectLog("parse error");
    // Skipping 30 seconds makes the open post time out, which lets the waiting withdrawal go out.
    // The two results awaited next are that timeout and the unreadable reply.
    Clock::Skip(30);
    WaitForAnswers(2);
    EXPECT_TRUE(server.Requests().at(1).body.contains(R"("general":false)"));

    StartIn("FR");
    EXPECT_EQ(server.Requests().size(), 2) << "an unreadable answer still confirms";
}

TEST_F(ConsentJourney, WithoutAUsableRecordThePlayerIsAskedAgainAndCanGoOn)
{
    StartIn("FR");
    Tap("GiveConsentButton");
    Device::Data().WriteText("LocalConsent", "damaged");
    ExpectLog("Exception occured when trying to load LocalConsent");
    ASSERT_EQ(StartIn("FR"), "GDPR");

    // A folder under the record's name makes saving impossible, yet the player must still reach
    // Home.
    ASSERT_TRUE(QDir(dataFolder.path()).remove("LocalConsent") && QDir(dataFolder.path()).mkdir("LocalConsent"));
    ExpectLog("LocalConsent: a folder has its name");
    ExpectLog("LocalConsent is kept for this run only");
    Tap("GiveConsentButton");
    WaitForScene("Home");
}

TEST_F(ConsentJourney, TheShippedServiceKeepsWhatItIsTold)
{
    setup.profile.country = "GB";
    // StartIn is not used, so the domain is left alone and the answer goes to the service that the
    // app comes with.
    StartAtHome();
    ASSERT_EQ(Testing::ReportedEvents("consent_optin").size(), 1);

    std::vector<Iubenda::Consent> kept;
    // The callback fills the local list, so the list is read only after the handle has stopped
    // running.
    const auto read = IubendaManager::instance().GetConsent([&](const auto& answer) { kept = answer.value(); });
    WaitFor([&] { return !read.IsRunning(); });
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].subject.id, VorlaneAdapter::userKTRID());
    EXPECT_TRUE(kept[0].preferences.general);
}

TEST_F(ConsentJourney, ACalifornianGetsTheNoticeEveryRunAndMayWithdraw)
{
    for (const QByteArray path : {"/consent", "/subjects"})
        server.Answer(path, 200, "{}");
    EXPECT_EQ(StartIn("US", "CA"), "Home");
    Shot("ccpa");
    Tap("btnContinue");
    WaitForRequests(1);
    // The notice is recorded under /subjects, whereas a given consent goes to /consent.
    EXPECT_EQ(server.Requests()[0].target, "/subjects");

    StartIn("US", "CA");
    Tap("WithdrawConsentButton");
    WaitForScene("GDPR");
    EXPECT_TRUE(Reads("California"));
    Tap("GiveConsentButton");
    WaitForScene("Home");

    EXPECT_TRUE(ConsentController::IsCCPANoticeRequired());
    // In this reply the preference is an object with a value, not the plain true or false that the
    // app posts. Consent given on the phone does not lift the notice; the fetched preference does.
    server.Answer("/subjects", 200, R"([{"preferences": {"general": {"value": true}}}])");
    IubendaManager::instance().FetchUserPreferences().Forget();
    WaitFor([] { return !ConsentController::IsCCPANoticeRequired(); }, "the subject's preferences");
}

TEST_F(ConsentJourney, AnAcceptedNoticeGoesOutOfDateWhenTheServiceHasANewerOne)
{
    const auto fetchVersion = [&](const QByteArray& version) {
        server.Answer("/legal_notices", 200,
                      R"([{"identifier":"term","timestamp":"2026-01-01T10:00:00+01:00","version":")" + version +
                          "\"}]");
        const auto fetch = IubendaManager::instance().FetchLegalNotices();
        WaitFor([&] { return !fetch.IsRunning(); });
    };
    StartIn("CH");
    fetchVersion("1");
    // Request 0 is the notice itself, since a start in CH asks nothing and so posts nothing.
    EXPECT_EQ(server.Requests()[0].target, "/legal_notices?identifier=privacy_policy&limit=1&language=en");
    EXPECT_FALSE(ConsentController::AreLegalNoticesVersionsValid());
    // Accepts the version fetched last. Version 1 is therefore valid until the next fetch brings
    // version 2.
    ConsentController::RegisterLocalLegalNotices();
    EXPECT_TRUE(ConsentController::AreLegalNoticesVersionsValid());
    fetchVersion("2");
    EXPECT_FALSE(ConsentController::AreLegalNoticesVersionsValid());
}

} // namespace
} // namespace Vorlane
