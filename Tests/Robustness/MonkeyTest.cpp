/*
 * Drives the app with random actions over several runs and checks the log after each action,
 * failing on any line that is not expected. One seed settles the device, the app's own seed, the
 * session lengths and the monkey's choices, so a failing seed can be run again. A session may end
 * with a power-off or without one, and the next starts the app anew.
 */
#include "Tests/Driver/Monkey.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Tests/Robustness/Effort.h"
#include "Tests/Support/Journey.h"

#include <iostream>

using namespace Testing;
using namespace Vorlane;

namespace {

class MonkeyTest : public Journey {
protected:
    MonkeyTest()
    {
        const std::vector<DeviceProfile> devices{
            {.country = "US", .region = "NY"},
            {.width = 360, .height = 640, .locale = "de-DE", .country = "DE"},
            {.safeTop = 47, .safeBottom = 34, .country = "US", .region = "CA"},
            {.width = 820, .height = 1180, .dpi = 264, .locale = "ru-RU", .online = false},
        };
        // The remainder keeps every seed within the list: seed 1, the default, takes the second
        // device, 360 by 640 in German, and seed 4 the first.
        setup.profile = devices.at(Effort::Seed() % devices.size());
        setup.seed = random();

        for (const QString& text : Monkey::RightfulComplaints())
            AllowLog(text);
    }

    /// One run of the app. It ends in the middle of anything, or after the proof that Home can still be reached.
    void Session(int actions)
    {
        Start();
        Monkey monkey(Phone(), random());
        for (int action = 0; action < actions; ++action) {
            monkey.Act();
            for (const LogLine& line : Phone().TakeLog())
                EXPECT_FALSE(IsUnexpected(line))
                    << line.text.toStdString() << "\nafter " << monkey.Trail().toStdString();
        }
        if (random() % 2 == 0)
            monkey.GoHome();
        gamesPlayed = UserData::userStats().GetStatValue(UserGameStatisticType::GamesPlayed, 0);
        if (random() % 2 == 0)
            PowerOff();
    }

    std::mt19937_64 random{static_cast<std::uint64_t>(Effort::Seed())};
    int gamesPlayed = 0;
};

TEST_F(MonkeyTest, NothingCrashesThrowsOrGetsStuck)
{
    constexpr int longestSession = 1000;
    int done = 0;
    int sessions = 0;
    for (; done < Effort::MonkeyActions(); ++sessions) {
        // The last session is cut to what is left, so the sum is exact: after 900 of 1500 actions,
        // a draw of 800 becomes 600.
        const int actions = std::min<int>(1 + random() % longestSession, Effort::MonkeyActions() - done);
        Session(actions);
        done += actions;
    }
    std::cout << done << " actions in " << sessions << " sessions finished " << gamesPlayed << " games\n";
}

} // namespace
