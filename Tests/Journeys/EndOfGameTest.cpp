#include "Runtime/YatzyGame/YatzyGameData.h"
#include "Tests/Support/GameJourney.h"

#include <QDir>

namespace Testing {
namespace {

using namespace Yatzy;
using enum YatzyWinCategoryType;
using Mode = GameJourney::Mode;
using testing::AnyOf;
using testing::Eq;

/// How the player leaves once the last box is filled, and after how many seconds.
struct Leaving {
    enum class Way { Kill, Quit, Back, Stay } way;
    double seconds;
    Mode mode;
    /// By then the end screen is opening, or open: only the finished game may come back.
    bool mustBeKept;
};
using enum Leaving::Way;

std::string Describe(const Leaving& leaving)
{
    constexpr std::array ways{"Kill", "Quit", "Back", "Stay"};
    return std::string(ways.at(static_cast<int>(leaving.way))) + "After" +
           std::to_string(qRound(leaving.seconds * 10)) + "Tenths" +
           (leaving.mode == Mode::Robot ? "AgainstTheRobot" : "Alone");
}

void PrintTo(const Leaving& leaving, std::ostream* out)
{
    *out << Describe(leaving);
}

class FinishingJourney : public GameJourney {
protected:
    /// Continues a game of the mode in which only the last box is open, and fills it.
    void FillTheLastBox(Mode mode)
    {
        ContinueFrom(LastBoxOpen(mode));
        if (mode != Mode::Robot) {
            WaitForTurn();
            Roll();
            Assign(0, CategoryIndexOf(CHANCE));
        }
        // To the frame.
        WaitFor(
            [] {
                return std::ranges::all_of(RunningGame().gamePlayers, [](const YatzyPlayer& player) {
                    return player.OpenCategoryIndexes().empty();
                });
            },
            "the last box");
    }
};

class EndOfGameTest : public FinishingJourney, public testing::WithParamInterface<Leaving> {
protected:
    EndOfGameTest()
    {
        SetKnownEarnings();
        StartAtHome();
    }
};

TEST_P(EndOfGameTest, AFinishedGameIsKeptWithAllThatItEarnedHoweverTheAppEnds)
{
    const Leaving leaving = GetParam();
    Earnings before = EarningsNow();
    before.toContinue = true;
    const Earnings after = AfterKnownGame(before);

    FillTheLastBox(leaving.mode);
    Wait(leaving.seconds);
    switch (leaving.way) {
    case Kill: PowerOff(); break;
    case Quit: Close(); break;
    case Back:
        Tap("backButton");
        WaitForScene("Home");
        Close();
        break;
    case Stay:
        // The counter goes from the old balance to the new one as the screen shows what the game earned.
        Wait(1.5);
        EXPECT_EQ(TextOf("count-GEMS").toInt(), before.gems);
        for (const int second : {6, 9, 11, 14}) {
            Wait(second == 6 ? 4.5 : second == 9 ? 3 : second == 11 ? 2 : 3);
            Shot(QString("end-of-game-at-%1-seconds").arg(second));
        }
        WaitToTap("NewGameButton");
        Shot("end-of-game-kept");
        // The screen showed what was kept, and granted none of it again, nor counted it twice.
        EXPECT_EQ(EarningsNow(), after);
        EXPECT_EQ(TextOf("count-GEMS").toInt(), after.gems);
        Tap("ProfileButton");
        Wait(3);
        Shot("profile-after-game");
        EXPECT_TRUE(Reads("50/300"));
        PowerOff();
        break;
    }

    StartAtHome();
    if (leaving.mustBeKept)
        EXPECT_EQ(EarningsNow(), after);
    else
        EXPECT_THAT(EarningsNow(), AnyOf(Eq(before), Eq(after)));
}

const Leaving leavings[] = {
    {Kill, 0, Mode::Solo, false},  {Kill, 0.5, Mode::Solo, false}, {Kill, 1.5, Mode::Solo, true},
    {Kill, 4, Mode::Solo, true},   {Kill, 9, Mode::Solo, true},    {Quit, 4, Mode::Solo, true},
    {Back, 1.2, Mode::Solo, true}, {Stay, 0, Mode::Solo, true},    {Kill, 4, Mode::Robot, true},
    {Quit, 4, Mode::Robot, true},  {Back, 1.2, Mode::Robot, true},
};

std::string NameOf(const testing::TestParamInfo<Leaving>& info)
{
    return Describe(info.param);
}

INSTANTIATE_TEST_SUITE_P(, EndOfGameTest, testing::ValuesIn(leavings), NameOf);

// A table of levels changed between runs can leave the experience above what the level takes: only a gain crosses it.
TEST_F(FinishingJourney, AGameThatEarnsNoExperienceCrossesNoLevel)
{
    config["RCVL_GAME_REWARD_CONFIG"] = "{}";
    config["RCVL_PLAYERPROFILE_REWARDS"] = R"([{"BaseReward": {"Currencies": {"GEMS": 5}}}])";
    for (const char* gains : {"{}", R"({"GameEnd": -20})"}) {
        SCOPED_TRACE(gains);
        // A new player each time.
        Close();
        QDir(dataFolder.path()).removeRecursively();
        config["RCVL_PLAYERPROFILE_LEVELS"] = R"({"LevelXPRequirements": [1000], "XPGains": {"GameEnd": 150}})";
        StartAtHome();
        FillTheLastBox(Mode::Solo);
        WaitToTap("NewGameButton");
        const Earnings before = EarningsNow();
        ASSERT_EQ(std::pair(before.level, before.xp), std::pair(1, 150));

        config["RCVL_PLAYERPROFILE_LEVELS"] = QString(R"({"LevelXPRequirements": [100], "XPGains": %1})").arg(gains);
        StartAtHome();
        FillTheLastBox(Mode::Solo);
        WaitToTap("NewGameButton");
        StartAtHome();
        Earnings after = before;
        after.gamesPlayed += 1;
        EXPECT_EQ(EarningsNow(), after);
    }
}

} // namespace
} // namespace Testing
