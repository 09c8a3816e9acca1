/*
 * Plays the rating prompt and the friend invitation through the app's own screens, then checks
 * what the player sees, which links open and which events are reported. The rating tests restart
 * the app two days later for each visit, since the prompt's schedule counts active days, and the
 * fixture gathers the opened links in a list. The invitation tests go from a button to the share
 * sheet and read the message from there. They also make the link request fail, or leave its
 * failure unheard, to reach the fallback link.
 */
#include "Platform/Device/Clipboard.h"
#include "Platform/Device/UrlOpener.h"
#include "Platform/Services/Local/LocalFaults.h"
#include "Platform/Services/Reporting/Attribution.h"
#include "Platform/Services/Services.h"
#include "Runtime/Misc/GameSettings.h"
#include "Runtime/Rating/InviteController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserPreferences.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Tests/Support/Journey.h"
#include "Tests/Support/ReportedEvents.h"

using namespace Vorlane;
using namespace testing;

namespace Testing {
namespace {

class RatingJourney : public Journey {
protected:
    RatingJourney()
    {
        config["RCVL_RATE_US_REPEAT_INTERVAL"] = "[1, 2]";
        config["RCVL_LOCAL_NOTIF_ENABLED"] = "false";
    }

    /// Opens the app two days later, which is one more active day, and answers whether it asks for a rating.
    bool AsksOnTheNextVisit()
    {
        // The app is closed before the clock moves, so the two days pass between two runs and not
        // within one. Listening for links starts here too, so a link opened before the first call
        // is not in `opened`.
        Close();
        *setup.now += std::chrono::days(2);
        StartAtHome();
        UrlOpener::Opened.Subscribe(&Phone(), [this](const QString& url) { opened.append(url); });
        Wait(0.5);
        return Sees("star-0");
    }

    // Plays a first day without a prompt, then the visit on which it is due. The star ids count
    // from zero, so three stars tap "star-2". A failed ASSERT in here leaves this helper but not
    // the test that called it.
    void Rate(int stars)
    {
        StartAtHome();
        ASSERT_TRUE(AsksOnTheNextVisit());
        EXPECT_FALSE(CanTap("btnSubmit"));
        Tap(Format("star-{0}", stars - 1));
        Wait(0.2);
        Shot("rate");
        Tap("btnSubmit");
        Wait(0.5);
    }

    QStringList opened;
};

TEST_F(RatingJourney, ADismissedPromptReturnsAfterTheNextIntervalAndTheLastRepeats)
{
    StartAtHome();
    EXPECT_FALSE(Sees("star-0"));
    // With intervals of 1 and 2 active days, the prompt comes on the first further visit, skips
    // one, comes on the third, and then the 2 repeats: skip, come. Closing the prompt puts it off
    // and does not end the asking.
    for (const bool due : {true, false, true, false, true}) {
        ASSERT_EQ(AsksOnTheNextVisit(), due);
        if (due)
            Tap("btnClose");
    }
}

TEST_F(RatingJourney, ThreeStarsOpenTheStoreAndEndTheAsking)
{
    AllowLog("null value for CONTENT");
    Rate(3);
    EXPECT_THAT(opened, ElementsAre("market://details?id=" + GameSettings::instance().bundleId));
    EXPECT_FALSE(Sees("reason-Bugs"));
    // This has to be an ASSERT, since the next lines index the first event and would read past the
    // end of an empty list.
    ASSERT_EQ(ReportedEvents("rate").size(), 1U);
    EXPECT_EQ(ReportedEvents("rate")[0]["rate"], 3);
    EXPECT_EQ(ReportedEvents("rate")[0]["max_rate"], 5);
    EXPECT_FALSE(AsksOnTheNextVisit());
}

TEST_F(RatingJourney, TwoStarsAskForReasonsAndAreReportedWithThem)
{
    // The screen size is set before Rate starts the app, so the list of reasons is laid out and
    // tapped on a small screen.
    setup.profile.width = 360;
    setup.profile.height = 640;
    Rate(2);
    // Two stars are not reported on the first submit. The event waits for the reasons, so that one
    // event carries both.
    EXPECT_THAT(ReportedEvents("rate"), IsEmpty());
    // The reasons are tapped in the reverse of the order expected below: both the report and the
    // saved feedback name Bugs first, so the tapping order does not matter. The report has them in
    // lower case, the saved text as they are written in the ids.
    Tap("reason-Memory_Battery");
    Tap("reason-Bugs");
    Wait(0.3);
    Shot("reasons");
    Tap("btnSubmit");

    EXPECT_THAT(opened, IsEmpty());
    ASSERT_EQ(ReportedEvents("rate").size(), 1U);
    EXPECT_EQ(ReportedEvents("rate")[0]["rate"], 2);
    EXPECT_EQ(ReportedEvents("rate")[0]["content"], "bugs, memory_battery");
    EXPECT_FALSE(AsksOnTheNextVisit());
    EXPECT_EQ(UserData::preferences().rateOurAppSettings.userFeedbackOnBadReview, "Bugs, Memory_Battery");
}

TEST_F(RatingJourney, WithoutIntervalsNobodyIsAsked)
{
    config["RCVL_RATE_US_REPEAT_INTERVAL"] = "null";
    StartAtHome();
    EXPECT_FALSE(AsksOnTheNextVisit());
    // A null list turns the prompt off quietly, while the empty list below turns it off and is
    // told in the log.
    EXPECT_EQ(Logged("no repeat intervals"), 0);

    config["RCVL_RATE_US_REPEAT_INTERVAL"] = "[]";
    ExpectLog("The rate prompt has no repeat intervals");
    EXPECT_FALSE(AsksOnTheNextVisit());
}

using InviteJourney = Journey;

TEST_F(InviteJourney, AnInvitationCarriesThePlayersLinkAndCountsOnceTheSheetOpens)
{
    StartAtHome();
    // Each way in is paired with the origin its event must carry.
    const std::pair<std::function<void()>, const char*> ways[] = {
        {[&] {
             Tap("menuButton");
             Wait(0.5);
             ScrollTo("menu-Share", {300, 500});
             Tap("menu-Share");
         },
         "top_menu"},
        {[&] { Tap("home-InviteFriends"); }, "promo_button"},
    };
    // `invites` runs on across both ways, because the statistic and the list of events are totals:
    // the first pass expects 1 and the second 2. Both are checked while the sheet is open, before
    // a target is chosen.
    for (int invites = 1; const auto& [invite, origin] : ways) {
        invite();
        WaitFor([&] { return Sees("system-0"); }, "the share sheet");
        EXPECT_EQ(UserData::userStats().GetStatValue(UserGameStatisticType::Invites_Sent, 0), invites);
        ASSERT_EQ(ReportedEvents("invite_send").size(), static_cast<std::size_t>(invites));
        EXPECT_EQ(ReportedEvents("invite_send").back()["origin"], origin);
        Wait(0.5);
        Shot(QString("invite-") + origin);

        Tap("system-0");
        EXPECT_THAT(Clipboard::Text().toStdString(),
                    AllOf(StartsWith("I am playing Yatzy, a great dice game."), HasSubstr("in_app_invite")));
        // The next pass starts from a button at home, so home must take taps again first.
        WaitFor([&] { return CanTap("menuButton"); }, "home");
        ++invites;
    }
}

TEST_F(InviteJourney, TheFallbackLinkIsSharedAtOnceAfterAFailureAndAfterTenSecondsOfSilence)
{
    StartAtHome();
    const QString fallback = "\n" + GameSettings::instance().ktrShareLinkFallback;
    ExpectLog("AF invite failed to generate");
    LocalFaults().insert(Fault::InviteLink);
    InviteController::Invite("promo_button");
    Wait(0.5);
    EXPECT_TRUE(TextOf("txtSystemMessage").endsWith(fallback));
    // The first sheet has to be gone, or the check below that nothing is shown yet would find its
    // text.
    Tap("system-1");

    // The fault is still in place, but with the listeners cleared nobody hears of the failure, so
    // the request looks silent and the time limit has to end it.
    Services::Get<Attribution>().InviteLinkFailed.Clear();
    InviteController::Invite("promo_button");
    // The limit is caught between two looks: nothing after 9.5 seconds, the fallback after 10.5.
    Wait(9.5);
    EXPECT_FALSE(Sees("txtSystemMessage"));
    Wait(1);
    EXPECT_TRUE(TextOf("txtSystemMessage").endsWith(fallback));
    EXPECT_EQ(Logged("Invite link request timed out."), 1);
}

} // namespace
} // namespace Testing
