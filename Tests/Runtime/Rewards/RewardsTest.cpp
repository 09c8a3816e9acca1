/*
 * Plays the rewards for finished games and the daily calendar, and judges them by what the wallet
 * gained. The calendar tests configure a calendar, start the app on a chosen day of March and
 * claim either in the pop-up or directly through RewardController. Day N pays N gems and a video
 * 100 more, so the sum in the wallet tells which days were paid and how. What was claimed has to
 * outlast restarts, so the tests also close the app, cut its power, block a save and move the
 * clock.
 */
#include "Platform/Device/Folder.h"
#include "Platform/Engine/Clock.h"
#include "Runtime/Rewards/RewardController.h"
#include "Runtime/Rewards/UI/DailyRewardItem.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Tests/Runtime/Rewards/RewardsJourney.h"
#include "Tests/Support/EditableContent.h"

#include <QDir>

#include <nlohmann/json.hpp>

using namespace Vorlane;
using namespace std::chrono_literals;

namespace Testing {
namespace {

using GameRewardTest = RewardsJourney;

TEST_F(GameRewardTest, PaysByModeAndResult)
{
    // The name "gt_solo" differs in case from the mode asked for below and must still match. That
    // mode has no reward for a loss or a draw, so the base 10 is paid for any result, while the
    // explicit 0 for a draw in GT_VsRobot really pays nothing. The 99 would show up in the sums if
    // the extra reward were paid unasked.
    config["RCVL_GAME_REWARD_CONFIG"] = R"({"RewardAnimationEnabled": false, "GameRewardConfigs": [
        {"GameModeName": "gt_solo", "BaseReward": {"Currencies": {"GEMS": 10}}, "ExtraReward": {"Currencies": {"GEMS": 99}}},
        {"GameModeName": "GT_VsRobot", "BaseReward": {"Currencies": {"GEMS": 20}},
         "LoseReward": {"Currencies": {"GEMS": 3}}, "DrawReward": {"Currencies": {"GEMS": 0}}}]})";
    StartAtHome();
    // An empty result stands for a draw. A known mode without an entry pays nothing, but a name
    // that is no mode at all is paid 10, as GT_Solo is.
    const std::tuple<QString, std::optional<bool>, int> cases[] = {
        {"GT_Solo", true, 10},    {"GT_Solo", false, 10},     {"GT_Solo", std::nullopt, 10},
        {"GT_VsRobot", true, 20}, {"GT_VsRobot", false, 3},   {"GT_VsRobot", std::nullopt, 0},
        {"GT_VsLocal", true, 0},  {"no such mode", true, 10},
    };
    for (const auto& [mode, won, gems] : cases) {
        // The wallet carries over from case to case, so each one is measured by its own
        // difference.
        const int before = Earned();
        EXPECT_TRUE(RewardController::GrantGameReward(mode, won, true).HasSucceeded());
        EXPECT_EQ(Earned() - before, gems) << mode.toStdString();
    }
}

class CalendarTest : public RewardsJourney {
protected:
    /// Day N pays N gems, and 100 more for a video.
    void UseCalendar(int days = 7)
    {
        QStringList entries;
        for (int day = 1; day <= days; ++day)
            entries +=
                QString(R"({"BaseReward": {"Currencies": {"GEMS": %1}}, "ExtraReward": {"Currencies": {"GEMS": 100}}})")
                    .arg(day);
        // Zero days give an empty list, which is not the same as leaving the list out;
        // CopesWithOtherLengthsAndDaysWithoutGems tries both.
        config["RCVL_DAILY_REWARD_CONFIG"] = R"({"Enabled": true, "DailyRewards": [)" + entries.join(',') + "]}";
    }

    // Moves the clock while the app is closed. The same day may be started twice, and an earlier
    // one after a later. The day is padded to two digits because the ISO format needs them.
    void StartOnMarch(int day, const QString& time = "14:00:00")
    {
        Close();
        setup.now = LocalTime(QString("2026-03-%1T%2").arg(day, 2, 10, QChar('0')).arg(time));
        StartAtHome();
    }

    void OpenCalendar()
    {
        // The task is not awaited, as the test still has to tap in the pop-up that it opens.
        RewardController::ShowDailyRewardCalendar().Forget();
        Wait(0.5);
    }

    // Needs the calendar to be open, and returns once it has closed, so the wallet can be checked
    // straight away.
    void Claim()
    {
        Tap("claimButton");
        Tap("continueButton");
        WaitFor([&] { return !Sees("claimButton"); }, "the calendar to close");
    }

    // Gives the positions of the cards marked as claimed as digits: "12" means the first two. One
    // digit per card is enough for up to nine cards, and an empty text means that no card is
    // marked.
    static std::string ClaimedDays()
    {
        std::string days;
        const auto cards = UI::ModalManager::instance().popupParent->GetComponentsInChildren<DailyRewardItem>();
        for (char day = '1'; const DailyRewardItem* card : cards) {
            if (card->rewardClaimedArea->IsActive())
                days += day;
            ++day;
        }
        return days;
    }
};

TEST_F(CalendarTest, PaysOnceADayAcrossRestartsAndMovesOnWithTheDate)
{
    UseCalendar();
    StartOnMarch(1);
    EXPECT_FALSE(Sees("claimButton")) << "it does not come unasked on the first day";

    StartOnMarch(2);
    // Nothing was claimed on the first day, yet its card is marked: the marks follow the streak of
    // days. The claim then pays the 2 gems of day two and nothing for day one.
    EXPECT_EQ(ClaimedDays(), "1");
    Shot("calendar-available");
    Claim();
    EXPECT_EQ(Earned(), 2);

    // The power is cut instead of closing the app, so the claim must already have been saved.
    PowerOff();
    StartOnMarch(2, "18:47:00");
    OpenCalendar();
    EXPECT_EQ(ClaimedDays(), "12");
    // At 18:47:00 there are 5:13:00 left until midnight, and shortly after the start the countdown
    // reads 05:12:5x. The last digit is left open because it depends on how long the start took.
    EXPECT_TRUE(Reads("05:12:5"));
    EXPECT_FALSE(CanTap("claimButton"));
    Shot("calendar-claimed");

    StartOnMarch(3);
    Tap("claimButton");
    Tap("extraRewardButton");
    WatchVideo();
    WaitFor([&] { return !Sees("claimButton"); });
    // The button for the extra reward pays the base as well, so day three adds 3 + 100.
    EXPECT_EQ(Earned(), 2 + 3 + 100);

    StartOnMarch(5);
    EXPECT_EQ(ClaimedDays(), "") << "a missed day starts the week again";
}

TEST_F(CalendarTest, AClaimThatEndsAfterMidnightCountsForTheDayOfTheTap)
{
    UseCalendar();
    StartOnMarch(1, "23:59:50");
    OpenCalendar();
    Tap("claimButton");
    // A second grant while the first claim is still on show succeeds but pays nothing, as the
    // total of 1 below proves.
    EXPECT_TRUE(RewardController::GrantTodayReward(false).HasSucceeded());
    // Midnight is ten seconds after the start, so the claim tapped on day one is finished on day
    // two.
    Wait(12);
    Tap("continueButton");
    Wait(1.5);
    EXPECT_EQ(Earned(), 1);

    // If the late finish had been booked on the new day, there would be nothing left to claim
    // here.
    OpenCalendar();
    Claim();
    EXPECT_EQ(Earned(), 1 + 2);
}

TEST_F(CalendarTest, AKillBetweenTheClaimsSavesPaysTheDayOnceWhicheverFileWasLeftBehind)
{
    UseCalendar();
    QDir data(dataFolder.path());
    // Day one loses the save of Stats and day two that of Wallet, so each file is once the one
    // that knows nothing of the claim.
    for (int day = 1; const QString file : {"Stats", "Wallet"}) {
        StartOnMarch(day);
        // A folder in its place keeps every later save from the file, as the kill would.
        ASSERT_TRUE(data.rename(file, "before") && data.mkdir(file));
        ExpectLog(file + ": ");
        Finish(RewardController::GrantTodayReward(false));
        // The writing thread's failure is told on a later frame.
        Platform::Folder::FinishWrites();
        Wait(0.1);
        // Cutting the power drops what was in memory. The old file is then put back beside the
        // other one, which was saved with the claim in it.
        PowerOff();
        ASSERT_TRUE(data.rmdir(file) && data.rename("before", file));

        StartOnMarch(day);
        Finish(RewardController::GrantTodayReward(false));
        // Outdated stats must not pay the day again, and an outdated wallet must not lose it. The
        // total is therefore 1 after day one and 1 + 2 after day two, however often the day was
        // granted.
        EXPECT_EQ(Earned(), day == 1 ? 1 : 1 + 2) << file.toStdString();
        ++day;
    }
}

TEST_F(CalendarTest, AClockSetBackAllowsOneClaim)
{
    UseCalendar();
    StartOnMarch(9);
    // Going from the 9th back to the 4th is no next day, so the streak begins again and pays 1
    // gem. The second attempt finds that day already claimed.
    StartOnMarch(4);
    for (int attempt = 0; attempt < 2; ++attempt)
        Finish(RewardController::GrantTodayReward(false));
    EXPECT_EQ(Earned(), 1);
}

TEST_F(CalendarTest, FollowsMidnightWhileOpenAndRepeatsTheLastDay)
{
    UseCalendar();
    StartOnMarch(1, "23:59:50");
    // Setting the streak by hand spares playing six more days.
    UserData::userStats().DailySessionStreak = 7;
    Finish(RewardController::GrantTodayReward(false));
    OpenCalendar();
    EXPECT_EQ(ClaimedDays(), "1234567");

    Wait(10);
    // Midnight has passed with the calendar open. The week does not wrap round: the seventh card
    // becomes free again and pays another 7.
    EXPECT_EQ(ClaimedDays(), "123456");
    Shot("calendar-last-day");
    Claim();
    EXPECT_EQ(Earned(), 7 + 7);

    OpenCalendar();
    // Three days pass under the open calendar, which breaks the streak, so the cards must be drawn
    // again from day one without reopening.
    Clock::StepByHandFrom(Clock::UtcNow() + 72h);
    Wait(1);
    EXPECT_EQ(ClaimedDays(), "");
    EXPECT_TRUE(CanTap("claimButton"));
}

TEST_F(CalendarTest, AWeeksStreakOfTheShippedCalendarPaysTwoCurrenciesAndOffersMoreOrASkip)
{
    // The shipped calendar, which a journey otherwise keeps shut.
    const EditableContent shipped;
    const auto defaults =
        nlohmann::ordered_json::parse(shipped.ReadText("Settings/RemoteConfigDefault.json").toStdString());
    config["RCVL_DAILY_REWARD_CONFIG"] = QString::fromStdString(defaults["RCVL_DAILY_REWARD_CONFIG"].dump());
    // Skipping the offer pays the base of 40 gems and 2 rolls, and the video doubles both to 80
    // and 4.
    const struct {
        bool watched;
        int gems;
        int extraRolls;
    } ways[] = {{false, 40, 2}, {true, 80, 4}};
    for (int day = 1; const auto& [watched, gems, extraRolls] : ways) {
        StartOnMarch(day++);
        const int gemsBefore = Earned();
        const int extraRollsBefore = Earned(Currency::EXTRA_ROLL);
        // Set after the start, because starting on a new day works out the streak by itself.
        UserData::userStats().DailySessionStreak = 7;
        OpenCalendar();
        Tap("claimButton");
        WaitFor([&] { return CanTap("skipButton"); }, "the offer of more");
        EXPECT_TRUE(CanTap("extraRewardButton"));
        Wait(0.5);
        Shot("calendar-week-offer");

        if (watched) {
            // The extra gems and extra rolls fly in after the video, and the pop-up closes by itself.
            Tap("extraRewardButton");
            WatchVideo();
        } else {
            Tap("skipButton");
        }
        // The gems reach the wallet some time after the tap, so the amounts are compared once they
        // have begun to arrive.
        WaitFor([&] { return Earned() > gemsBefore; }, "the week's reward");
        EXPECT_EQ(Earned() - gemsBefore, gems) << watched;
        EXPECT_EQ(Earned(Currency::EXTRA_ROLL) - extraRollsBefore, extraRolls) << watched;
    }
}

TEST_F(CalendarTest, CopesWithOtherLengthsAndDaysWithoutGems)
{
    for (const auto& [days, lastCard] : {std::pair(2, "2"), std::pair(9, "9")}) {
        UseCalendar(days);
        StartAtHome();
        // A streak of 20 is past the end of both calendars. The seventh card then shows the last
        // entry, be it the second of two or the ninth of nine.
        UserData::userStats().DailySessionStreak = 20;
        OpenCalendar();
        EXPECT_EQ(TextOf("gems-day-7"), lastCard);
    }

    // With the list left out, the calendar still opens and its first day shows 0 gems. With the
    // empty list below there is nothing to claim.
    config["RCVL_DAILY_REWARD_CONFIG"] = R"({"Enabled": true})";
    StartAtHome();
    OpenCalendar();
    EXPECT_EQ(TextOf("gems-day-1"), "0");

    UseCalendar(0);
    StartAtHome();
    OpenCalendar();
    EXPECT_FALSE(Sees("claimButton"));
}

} // namespace
} // namespace Testing
