/*
 * Drives the player statistics through simulated days, restarts and reported games, and checks the
 * values that come out. The fixture starts each test on day 0. From there a test either steps the
 * clock by hand, which keeps the running session, or calls StartOnDay, which restarts and loads
 * what was saved. References into the statistics are looked up again after a restart, as loading
 * may replace the objects behind them.
 */
#include "Runtime/UserDataHelpers/UserStatistics.h"

#include "Runtime/UserDataHelpers/UserData.h"
#include "Tests/Support/EngineTest.h"

namespace Vorlane::UserDataHelpers {
namespace {

using enum UserGameStatisticType;
using testing::ElementsAre;
using Persona = VL_Analytics_Persona;

class UserStatisticsTest : public Testing::EngineTest {
protected:
    UserStatisticsTest() { StartOnDay(0); }

    static UserStatistics& Stats() { return UserData::userStats(); }

    /// Noon, so many days after 10 March 2024, which is day number 8835.
    static Clock::TimePoint Day(int days)
    {
        // The noon is local, and at offsets of up to twelve hours it has the same date in UTC, so
        // a test day is one date in both.
        return Testing::LocalTime(DateTime(2024, 3, 10, 12).AddDays(days).ToString("s"));
    }

    void StartOnDay(int days)
    {
        Restart(Day(days));
        UserData::LoadAll();
    }

    static void StartGames(int count)
    {
        for (int game = 0; game < count; ++game)
            Stats().NewGameStarted(GameStartedType::Solo, "Solo");
    }

    // Starts the game before completing it, so each call raises the games started as well as the
    // games played.
    static void Play(int score = 100, std::optional<bool> won = false, int seconds = 60, int mode = 0)
    {
        StartGames(1);
        Stats().GameCompleted(GameStartedType::Solo, "Solo", 1, score, seconds, mode, won);
    }
};

TEST_F(UserStatisticsTest, FoldsCompletedGames)
{
    EXPECT_EQ(Stats().GetStatValue(AverageScore, -1), 0);
    EXPECT_EQ(Stats().GetStatValue("NoSuchStatistic", 5), 5);

    Play(100, true, 90, 2);
    Play(250, std::nullopt, 70, 1);
    Play(0, false, 0, 0);
    // 350 / 3 is 116.67, given as 117. A Duration of 70 is neither the sum of the times, 160, nor
    // their mean, 53. The -1 is the fallback passed in the loop.
    const std::pair<UserGameStatisticType, int> expected[] = {
        {GamesPlayed, 3},    {GamesWon, 1},  {TotalScore, 350},    {Highscore, 250},
        {AverageScore, 117}, {Duration, 70}, {GamesUnfinished, -1}};
    for (const auto& [statistic, value] : expected)
        EXPECT_EQ(Stats().GetStatValue(statistic, -1), value) << ToString(statistic).toStdString();

    Clock::StepByHandFrom(Day(8));
    Play(1, false, 1, 2);
    Play(1, false, 1, 1);
    Play(1, false, 1, 0);
    Clock::StepByHandFrom(Day(16));
    Play(1, false, 1, 3);
    Play(1, false, 1, 4);
    // From day 16, seven days reach back to day 9, so only modes 3 and 4 count. With 0 the whole
    // history counts, where modes 0, 1 and 2 lead with two games each. Ties are joined in
    // ascending order.
    EXPECT_EQ(Stats().GetPreferredMode(7), "3_4");
    EXPECT_EQ(Stats().GetPreferredMode(0), "0_1_2");
    // One win in eight games is 12.5%, and the half goes to the even 12.
    EXPECT_EQ(Stats().GetStatValueStr(WinningRatio), "12%");
}

TEST_F(UserStatisticsTest, OnlyRobotRoundsCountAsRounds)
{
    Stats().RoundCompleted(GameStartedType::Solo, "Solo", 1, 10, true);
    // The fallback is 0 here, so the -1 comes from the statistics: a solo round sets no robot
    // level.
    EXPECT_EQ(Stats().GetStatValue(LastAILevelCompleted, 0), -1);

    for (int round = 0; round < 8; ++round) {
        Stats().RoundStarted(GameStartedType::VsRobot, "Robot", round, 0);
        Stats().RoundCompleted(GameStartedType::VsRobot, "Robot", round, 10,
                               round < 3 ? std::optional(true) : std::nullopt);
    }
    // Three wins in eight are 37.5%, rounded to the even 38. With the won solo round it would be 4
    // of 9, or 44%.
    EXPECT_EQ(Stats().GetStatValueStr(RoundsWinningRatio), "38%");
    EXPECT_EQ(Stats().GetStatValue(LastAILevelCompleted, -1), Stats().GetStatValue(LastAILevelStarted, -2));
}

TEST_F(UserStatisticsTest, AGameLeftRunningIsUnfinishedEvenAfterARestart)
{
    StartGames(1);
    Stats().GameAborted(GameStartedType::Solo, "Solo", std::nullopt, std::nullopt);
    StartGames(1);
    StartOnDay(0);
    // By now the second game, still running at the restart, counts as unfinished. The aborted
    // first game and the running third add nothing.
    StartGames(1);
    EXPECT_EQ(Stats().GetStatValue(GamesUnfinished, 0), 1);
}

TEST_F(UserStatisticsTest, AnOlderFileGetsAnEstimatedTotalScore)
{
    for (int game = 0; game < 5; ++game)
        Play(200);
    std::erase_if(Stats().stats, [](const auto& statistic) { return statistic->statTypeStr() == "TotalScore"; });
    Stats().Save();

    StartOnDay(1);
    // The exact average of 200 went with the total, so a range is checked: 0 would mean no
    // estimate, 200 that the total had survived.
    EXPECT_THAT(Stats().GetStatValue(AverageScore, 0), testing::AllOf(testing::Ge(100), testing::Lt(200)));
}

TEST_F(UserStatisticsTest, HistoryKeepsThirtyDaysAndWindowsIncludeBothEnds)
{
    UserStatistic& gems = *Stats().GetUserStatistic(GemsWon);
    for (const int day : {0, 1, 30, 31, 31}) {
        Clock::StepByHandFrom(Day(day));
        gems.UpdateStatistic(day + 1);
    }
    // The amounts are 1, 2, 31, 32 and 32, and the lifetime value keeps them all. On day 31 a
    // window of 0 is today alone, 64, and a window of 1 adds yesterday's 31. Even 1000 days give
    // 97, because day 0 has left the history while day 1, thirty days back, remains.
    EXPECT_EQ(gems.value(), 98);
    EXPECT_EQ(gems.GetStatisticValueSinceXDays(0, 0), 64);
    EXPECT_EQ(gems.GetStatisticValueSinceXDays(1, 0), 95);
    EXPECT_EQ(gems.GetStatisticValueSinceXDays(1000, 0), 97);
}

TEST_F(UserStatisticsTest, PeriodValuesRestartWithTheirPeriod)
{
    using enum StatisticResetPeriods;
    const auto at = [](const char* utc) {
        const auto seconds = static_cast<std::time_t>((*DateTime::Parse(utc) - DateTime::UnixEpoch()).TotalSeconds());
        Clock::StepByHandFrom(std::chrono::system_clock::from_time_t(seconds));
    };
    // An expected 3 means both updates, 1 and 2, fell in one period; 2 means the second began a
    // new one. The same hour on another day or the same month in another year is a new period, and
    // so is 1 January, even in the middle of a week that otherwise runs from Monday.
    const std::tuple<StatisticResetPeriods, const char*, const char*, int> cases[] = {
        {Hourly, "2024-03-10T10:00", "2024-03-10T10:59", 3},
        {Hourly, "2024-03-10T10:00", "2024-03-11T10:00", 2},
        {Daily, "2024-03-10T00:00", "2024-03-10T23:59", 3},
        {Daily, "2024-03-10T23:59", "2024-03-11T00:01", 2},
        {Weekly, "2024-03-04", "2024-03-10", 3},
        {Weekly, "2024-03-10", "2024-03-11", 2},
        {Weekly, "2024-12-31", "2025-01-01", 2},
        {Monthly, "2024-03-01", "2024-03-31", 3},
        {Monthly, "2024-03-01", "2025-03-01", 2},
    };
    for (const auto& [period, first, second, expected] : cases) {
        UserStatistic statistic({GamesWon, StatisticAggregate::Sum});
        statistic.CreateResettableChildren({period});
        at(first);
        statistic.UpdateStatistic(1);
        at(second);
        statistic.UpdateStatistic(2);
        EXPECT_EQ(statistic.resettableChildren.at(0).GetValueOnPeriod(), expected) << first << " " << second;
    }
}

TEST_F(UserStatisticsTest, PeriodValuesFollowTheirStatisticAfterARestart)
{
    Play(100);
    StartOnDay(0);
    Play(80);
    const ResettableStatisticChild& week = Stats().GetUserStatistic(Highscore)->resettableChildren.at(0);
    EXPECT_EQ(week.GetValueOnPeriod(), 100);
    Play(120);
    EXPECT_EQ(week.GetValueOnPeriod(), 120);
    EXPECT_EQ(week.leaderboardName(), "Highscore_Weekly");

    // A disposed child takes no more values, and saving carries that over the restart, so the 130
    // leaves it at 120.
    Stats().GetUserStatistic(Highscore)->resettableChildren.at(0).Dispose();
    Stats().Save();
    StartOnDay(0);
    Play(130);
    EXPECT_EQ(Stats().GetUserStatistic(Highscore)->resettableChildren.at(0).GetValueOnPeriod(), 120);
}

TEST_F(UserStatisticsTest, CountsActiveDaysAndTheStreak)
{
    StartOnDay(1);
    EXPECT_TRUE(Stats().IsFirstDailySession);
    StartOnDay(1);
    EXPECT_FALSE(Stats().IsFirstDailySession);

    // A session that runs past midnight.
    Clock::StepByHandFrom(Day(2));
    Stats().Save();
    // A clock set back.
    StartOnDay(-3);
    // 8835 is day 0. The start on day -3 adds no entry and leaves the streak whole.
    EXPECT_THAT(Stats().AppOpenedDistinctDays, ElementsAre(8835, 8836, 8837));
    EXPECT_EQ(Stats().DailySessionStreak, 3);

    for (int day = 4; day <= 31; ++day) {
        Clock::StepByHandFrom(Day(day));
        EXPECT_TRUE(Stats().CheckForLocalDateChange());
    }
    // Day 3 was missed, so the streak began again on day 4: 31 - 4 + 1 = 28.
    EXPECT_EQ(Stats().DailySessionStreak, 28);
    EXPECT_EQ(Stats().GetDistinctDaysFromDate(0), 30);
}

TEST_F(UserStatisticsTest, MovesThroughTheLifecycle)
{
    using enum KTR_Lifecycle;
    std::vector<KTR_Lifecycle> moves;
    const QObject listener;
    UserStatistics::OnPlayerLifecycleChanged.Subscribe(&listener, [&](KTR_Lifecycle stage) { moves.push_back(stage); });
    EXPECT_EQ(Stats().GetSGT(), "LC1, ENG1");

    const std::pair<int, KTR_Lifecycle> days[] = {{7, User_New},       {8, User_M1},           {30, User_M1},
                                                  {60, User_Retained}, {91, User_Resurrected}, {101, User_Resurrected},
                                                  {102, User_Retained}};
    for (const auto& [day, stage] : days) {
        StartOnDay(day);
        Play();
        EXPECT_EQ(Stats().playerLifecycle(), stage) << day;
    }
    // Day 7 brings two moves, New_User and then User_New, while days 30 and 101 keep their stage
    // and bring none.
    EXPECT_THAT(moves, ElementsAre(New_User, User_New, User_M1, User_Retained, User_Resurrected, User_Retained));
}

TEST_F(UserStatisticsTest, AResurrectedPlayerWasLastActiveMoreThanThirtyDaysAgo)
{
    StartOnDay(2);
    // A gap of exactly thirty days, from 2 to 32, changes nothing; the next one, from 32 to 63, is
    // 31 days.
    StartOnDay(32);
    EXPECT_EQ(Stats().playerLifecycle(), KTR_Lifecycle::Install);
    const DateTime left = DateTime::UtcNow();
    StartOnDay(63);
    EXPECT_EQ(Stats().playerLifecycle(), KTR_Lifecycle::User_Resurrected);
    EXPECT_EQ(Stats().GetLastOpenedTime(), left);
}

TEST_F(UserStatisticsTest, EngagementFollowsTheGamesStarted)
{
    using enum KTR_Engagement;
    // The counts are games added at each step: day 8 holds 3, then 7, then 8. Each step builds on
    // the ones before, so their order matters.
    const std::tuple<int, int, KTR_Engagement> steps[] = {{0, 4, Disengaged},   {7, 1, Engaged},
                                                          {8, 3, Engaged_Low},  {8, 4, Engaged},
                                                          {8, 1, Engaged_High}, {39, 1, Disengaged}};
    for (const auto& [day, games, engagement] : steps) {
        Clock::StepByHandFrom(Day(day));
        StartGames(games);
        EXPECT_EQ(Stats().playerEngagement(), engagement) << day << " " << games;
    }
}

TEST_F(UserStatisticsTest, DerivesPersonas)
{
    using enum Persona;
    StartGames(4);
    Play();
    Stats().GetUserStatistic(GemsPurchased)->UpdateStatistic(100);
    Stats().CheckPersonas(false);
    EXPECT_THAT(Stats().personas,
                ElementsAre(Default, New_Not_Fully_Onboarded, User_New_Engaged, User_D1_Engaged, User_D3_Engaged));

    Clock::StepByHandFrom(Day(2));
    StartGames(4);
    Stats().GetUserStatistic(GemsPurchased)->UpdateStatistic(1);
    Stats().CheckPersonas(true);
    EXPECT_THAT(Stats().personas, ElementsAre(Default, New_Onboarded, User_New_Engaged, User_New_Purchaser,
                                              Power_User_New, Super_User_New, User_D3_Engaged_High));

    const int saves = Logged("Saving on");
    Stats().CheckPersonas(true);
    EXPECT_EQ(Logged("Saving on"), saves);
}

TEST_F(UserStatisticsTest, CountsScreenViewsPerSession)
{
    Stats().RegisterScreenDisplay(ScreenType::SETTINGS);
    // The text names the same screen whatever its case, and showing the current screen again is no
    // new view. The main menu in between makes the last call the second view.
    Stats().RegisterScreenDisplay("settings");
    Stats().RegisterScreenDisplay(ScreenType::MAIN_MENU);
    Stats().RegisterScreenDisplay("Settings");
    EXPECT_EQ(Stats().GetScreenViewCount(ScreenType::SETTINGS), 2);
    EXPECT_EQ(Stats().GetCurrentScreen(), "settings");

    StartOnDay(0);
    EXPECT_EQ(Stats().GetScreenViewCount(ScreenType::SETTINGS), 0);
}

} // namespace
} // namespace Vorlane::UserDataHelpers
