/*
 * Follows experience from its gain through level-ups to gems, with restarts and kills in between,
 * and then covers the bar, the name and the avatar. The fixture sets a curve of 100, 200 and 300
 * XP and rewards of 5 and 7 gems, and most expectations compare level, remaining XP and gems at
 * once. Configuration takes effect with the next StartAtHome, so a changed curve is followed by a
 * new start. The rule behind most tests is that each level is paid exactly once.
 */
#include "Platform/Engine/Templates.h"
#include "Runtime/Animation/AnimationController.h"
#include "Runtime/LevelAndExperience/UI/XPBarAnimator.h"
#include "Runtime/PlayerProfile/PlayerProfileController.h"
#include "Runtime/UI/ModalManager.h"
#include "Tests/Runtime/Rewards/RewardsJourney.h"

#include <QDir>
#include <QRegularExpression>

using namespace Vorlane;

namespace Testing {
namespace {

using Profile = PlayerProfileController;

TEST(LevelsConfigTest, CountsTheLevelsThatExperienceCrosses)
{
    // Requirements, level, XP and levels crossed. From level 1, 350 XP cover 100 + 200 and leave
    // 50, so two are crossed. Past the end the last requirement repeats: 650 covers 200 three
    // times. A requirement of zero or less stops the count, or it would go on without end; level 0
    // and an empty list cross nothing.
    const std::tuple<std::vector<int>, int, int, int> cases[] = {
        {{100, 200, 300}, 1, 350, 2}, {{100, 200, 300}, 1, 99, 0}, {{100, 200, 300}, 1, 100, 1},
        {{100, 200}, 5, 650, 3},      {{100}, 0, 500, 0},          {{}, 1, LevelsConfig::unreachable, 0},
        {{100, 0, 100}, 1, 900, 1},   {{-5}, 1, 900, 0},
    };
    for (const auto& [requirements, level, xp, crossed] : cases)
        EXPECT_EQ((LevelsConfig{requirements, {}}.LevelUpCount(level, xp)), crossed) << level << " with " << xp;
}

class PlayerProfileTest : public RewardsJourney {
protected:
    PlayerProfileTest()
    {
        UseRequirements("[100, 200, 300]");
        config["RCVL_PLAYERPROFILE_REWARDS"] =
            R"([{"BaseReward": {"Currencies": {"GEMS": 5}}}, {"BaseReward": {"Currencies": {"GEMS": 7}}}])";
    }

    void UseRequirements(const QString& list)
    {
        config["RCVL_PLAYERPROFILE_LEVELS"] = R"({"XPGains": {"Yatzy": 30}, "LevelXPRequirements": )" + list + "}";
    }

    // Opening the profile also settles levels that are owed, which several tests rely on after a
    // kill.
    void OpenProfile() { Finish(UI::ModalManager::RequestPlayerProfileModal()); }
    static auto LevelXPAndGems() { return std::tuple(Profile::CurrentLevel(), Profile::XP(), Earned()); }
};

TEST_F(PlayerProfileTest, OneCelebrationPaysEveryLevelCrossed)
{
    StartAtHome();
    const auto grant = Profile::GrantXP(350, false);
    Film("level-up", 10, 0.3);
    EXPECT_EQ(TextOf("nextLevelLabel"), "3");
    Film("level-up-reward", 10, 0.4);
    Finish(grant);

    PowerOff();
    StartAtHome();
    // 350 - 100 - 200 leaves 50 XP at level 3, and the two levels pay 5 + 7 gems. Reading after a
    // restart shows that it was saved.
    EXPECT_EQ(LevelXPAndGems(), std::tuple(3, 50, 12));
}

// As when a game ends during the celebration of a bonus: the end pays the level at once, the celebration no more.
TEST_F(PlayerProfileTest, AGainAtOncePaysTheLevelBeingCelebratedAndTheCelebrationPaysItNoMore)
{
    StartAtHome();
    const auto grant = Profile::GrantXP(110, false);
    Wait(1);
    ASSERT_TRUE(grant.IsRunning());
    // The celebration is under way and nothing has been paid yet, the state that the next gain has
    // to meet.
    ASSERT_EQ(Earned(), 0);

    const XPProgress progress = Profile::GainXPAtOnce(200);
    // The level under celebration is not yet booked, so the gain starts from level 1 with 110 XP.
    // The sum of 310 crosses two levels and leaves 10.
    EXPECT_EQ(std::tuple(progress.levelBefore, progress.xpBefore, progress.levelAfter), std::tuple(1, 110, 3));
    EXPECT_EQ(LevelXPAndGems(), std::tuple(3, 10, 12));
    Finish(grant);
    EXPECT_EQ(LevelXPAndGems(), std::tuple(3, 10, 12));

    PowerOff();
    StartAtHome();
    EXPECT_EQ(LevelXPAndGems(), std::tuple(3, 10, 12));
}

TEST_F(PlayerProfileTest, ACelebrationCutShortLosesNothingAndPaysNothingTwice)
{
    const auto killAndOpenProfile = [this] {
        PowerOff();
        StartAtHome();
        OpenProfile();
    };
    StartAtHome();
    Profile::GrantXP(110, false).Forget();
    Wait(1);
    ASSERT_EQ(Earned(), 0);
    // Killed before the payment: the XP was saved, so the owed level is paid when the profile
    // opens.
    killAndOpenProfile();
    EXPECT_EQ(LevelXPAndGems(), std::tuple(2, 10, 5));

    const auto grant = Profile::GrantXP(200, false);
    // This time the kill comes after the payment but before the celebration ends, so opening the
    // profile must not pay again.
    WaitFor([] { return Earned() > 5; }, "the payment");
    ASSERT_TRUE(grant.IsRunning());
    killAndOpenProfile();
    EXPECT_EQ(LevelXPAndGems(), std::tuple(3, 10, 12));
}

TEST_F(PlayerProfileTest, AKillBetweenTheSavesOfALevelUpPaysItOnceWhicheverFileWasLeftBehind)
{
    QDir data(dataFolder.path());
    // The cases share one data folder and build on each other. 95 XP at 30 a level make three
    // levels and leave 5; in the second round 5 + 95 make three more and leave 10.
    const std::tuple<QString, std::tuple<int, int, int>> cases[] = {
        {"PlayerProfile", {4, 5, 5 + 7 + 7}},
        {"Wallet", {7, 10, 5 + 7 + 7 + 7 + 7 + 7}},
    };
    for (const auto& [file, after] : cases) {
        // The high requirement lets the XP gather without a level-up; lowering it afterwards
        // leaves three levels owed at once.
        UseRequirements("[1000]");
        StartAtHome();
        Finish(Profile::GrantXP(95, false));
        UseRequirements("[30]");
        StartAtHome();
        // A folder in its place keeps every later save from the file, as the kill would.
        ASSERT_TRUE(data.rename(file, "before") && data.mkdir(file));
        ExpectLog(file + ": ");
        OpenProfile();
        PowerOff();
        // Puts the file from before the level-up back beside the newer other one, as if the kill
        // had come between the two saves.
        ASSERT_TRUE(data.rmdir(file) && data.rename("before", file));

        StartAtHome();
        OpenProfile();
        EXPECT_EQ(LevelXPAndGems(), after) << file.toStdString();
    }
}

TEST_F(PlayerProfileTest, ALevelsOwnRewardIsPaidOnRequest)
{
    StartAtHome();
    EXPECT_TRUE(Finish(Profile::GrantLevelReward(9, true)));
    // Level and XP stay as they were: this call pays a reward without granting the level.
    EXPECT_EQ(LevelXPAndGems(), std::tuple(1, 0, 7)) << "the last reward goes for every higher level";

    config["RCVL_PLAYERPROFILE_REWARDS"] = "[null]";
    StartAtHome();
    EXPECT_FALSE(Finish(Profile::GrantLevelReward(1, false)));
}

TEST_F(PlayerProfileTest, OverlappingGrantsPayEachLevelOnce)
{
    StartAtHome();
    Profile::GrantXP(110, true).Forget();
    Profile::GrantXP("Yatzy", false).Forget();
    // Names of gains are matched by case, so this one adds nothing: 110 + 30 is 140, which leaves
    // 40 XP at level 2.
    Profile::GrantXP("yatzy", false).Forget();
    Film("xp-gain", 5, 0.4);
    Finish(Profile::TryLevelUp(true, false));
    EXPECT_EQ(LevelXPAndGems(), std::tuple(2, 40, 5));
}

TEST_F(PlayerProfileTest, LevelsOwedAfterAChangeOfTheCurveArePaidWhenTheScreenOpens)
{
    StartAtHome();
    Finish(Profile::GrantXP(95, false));
    UseRequirements("[30]");
    StartAtHome();
    OpenProfile();
    EXPECT_EQ(LevelXPAndGems(), std::tuple(4, 5, 5 + 7 + 7));
    EXPECT_TRUE(Reads("25 XP to level 5"));
}

TEST_F(PlayerProfileTest, TheBarStartsAnewAtEachLevel)
{
    EXPECT_EQ(XPBar::FormatXPValue(1250), "<b><color=#F1700EFF>1250 XP</color></b>");
    StartAtHome();
    auto* bar = Instantiate<XPBarAnimator>("XPBarAnimatorView", Animations::AnimationController::AnimationRoot());
    // Gain, pause, text and level, from 80 XP at level 1. A gain of 250 makes 330, less 100 and
    // 200 leaves 30 of 300 at level 3. A gain of 20 just fills the bar, which stays at 100/100
    // while the label already moves on to 2.
    const std::tuple<int, bool, QString, QString> gainsFrom80[] = {
        {0, false, "80/100", "1"},   {100, false, "80/200", "2"}, {20, false, "100/100", "2"},
        {900, false, "80/300", "5"}, {250, true, "30/300", "3"},
    };
    for (const auto& [gain, pause, text, level] : gainsFrom80) {
        bar->pauseXPBarAnimWhileLevelUp = pause;
        bar->InitWithData(80, gain, 1);
        Finish(bar->AnimateXPGain());
        Wait(1);
        EXPECT_EQ(bar->xpText->PlainText(), text);
        EXPECT_EQ(bar->levelLabel->Text(), level);
    }
}

TEST_F(PlayerProfileTest, NameAndAvatarAreKeptAsChosen)
{
    StartAtHome();
    EXPECT_TRUE(Profile::Username().contains(QRegularExpression(R"(^Player#\d{3,5}$)")));
    Finish(Profile::GrantXP(60, false));
    OpenProfile();
    Wait(2);
    EXPECT_EQ(TextOf("statistic-GamesPlayed"), "0");
    Shot("profile");
    Tap("avatarEditButton");
    Tap("avatar-Fox");
    Tap("avatar-Owl");
    Wait(0.3);
    Shot("avatars");
    Tap("btnCloseAvatars");
    // An emptied name is a choice too: after the restart it must still be empty, not replaced by a
    // new Player# name.
    Profile::SetUsername({});

    PowerOff();
    StartAtHome();
    EXPECT_EQ(Profile::AvatarImageAddress(), ABAddress("avatar", "Owl"));
    EXPECT_EQ(Profile::Username(), "");
}

TEST_F(PlayerProfileTest, ASwitchedOffProfileDoesNotOpen)
{
    config["RCVL_PLAYERPROFILE_ACTIVE"] = "false";
    StartAtHome();
    // The request must still come to an end although no screen opens, or Finish would wait in
    // vain.
    OpenProfile();
    Wait(0.5);
    EXPECT_FALSE(Sees("usernameEdit"));
    EXPECT_TRUE(Reads("Profile"));
}

} // namespace
} // namespace Testing
