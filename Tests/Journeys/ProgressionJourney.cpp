/*
 * Follows a player's progress on a small screen of 360 by 640: a name and an avatar, the levels
 * gained by a game, and the daily calendar. Gems are read from the counter on the home screen
 * before and after, so the tests check what the player sees rather than stored values. Analytics
 * events are counted in the journal of the local service.
 */
#include "Platform/Engine/Stage.h"
#include "Platform/Services/Local/LocalStore.h"
#include "Platform/Services/Reporting/LocalCloudAnalytics.h"
#include "Runtime/AssetBundles/UI/ImageAB.h"
#include "Runtime/PlayerProfile/PlayerProfileController.h"
#include "Runtime/UI/TopBar/TopBarBase.h"
#include "Tests/Support/GameJourney.h"

namespace Testing {
namespace {

using Vorlane::PlayerProfileController;

class ProgressionJourney : public GameJourney {
protected:
    ProgressionJourney()
    {
        setup.profile.width = 360;
        setup.profile.height = 640;
    }

    int GemsShown() { return TextOf("count-GEMS").toInt(); }

    // Looks at visible pictures alone, because the search through the stage also returns hidden
    // ones.
    static bool ShowsPicture(const QString& address)
    {
        return std::ranges::any_of(
            Platform::Stage::Root()->findChildren<Vorlane::ImageAB*>(),
            [&](const auto* picture) { return picture->isVisible() && picture->Address().Path() == address; });
    }

    static std::ptrdiff_t Reported(const QString& event)
    {
        using namespace Platform;
        return std::ranges::count(LocalStore::Journal(LocalCloudAnalytics::eventJournal), event,
                                  &LocalStore::JournalEntry::name);
    }
};

TEST_F(ProgressionJourney, AGameCrossesTwoLevelsUnderTheChosenNameAndAvatar)
{
    config["RCVL_GAME_REWARD_CONFIG"] = "{}";
    // One finished game gives 350 XP. The first level takes 100 and the second 200, which leaves
    // 50 of the 300 for level 4, hence "50/300" and "250 XP" below. The two levels pay 5 + 7 = 12
    // gems, and the empty game rewards add nothing to that sum.
    config["RCVL_PLAYERPROFILE_LEVELS"] = R"({"LevelXPRequirements": [100, 200, 300], "XPGains": {"GameEnd": 350}})";
    config["RCVL_PLAYERPROFILE_REWARDS"] =
        R"([{"BaseReward": {"Currencies": {"GEMS": 5}}}, {"BaseReward": {"Currencies": {"GEMS": 7}}}])";
    StartAtHome();
    const int gems = GemsShown();

    Tap("home-PlayerProfile");
    Tap("usernameEdit");
    Phone().Type("Ada");
    Tap("avatarEditButton");
    Tap("avatar-Koala");
    Wait(0.5);
    Shot("small-avatars");
    Tap("btnCloseAvatars");
    Wait(0.5);
    Shot("small-profile");
    Tap("btnClose");
    const QString name = PlayerProfileController::Username();
    // Asks for the typed part alone; the whole name, as stored, is what the player's card must
    // show later.
    EXPECT_TRUE(name.contains("Ada"));

    StartGame(Mode::Solo);
    while (WaitForTurn())
        PlayTurn();
    WaitFor([&] { return ShowsPicture("avatar/Koala") && Reads(name); }, "the player's card");
    WaitToTap("NewGameButton");
    Shot("small-end");
    for (const char* event : {"game_start", "game_end", "user_new_conversion", "screen_view_avatar_picker"})
        EXPECT_EQ(Reported(event), 1) << event;

    // A new start shows that gems and XP were stored and not merely displayed.
    PowerOff();
    StartAtHome();
    EXPECT_EQ(GemsShown(), gems + 12);
    Tap("home-PlayerProfile");
    Wait(3);
    EXPECT_TRUE(Reads("50/300") && Reads("250 XP to level 4"));
}

TEST_F(ProgressionJourney, TheShippedCalendarPaysFromTheSideMenu)
{
    StartAtHome();
    // Without the override that keeps the calendar out of other journeys.
    config.erase("RCVL_DAILY_REWARD_CONFIG");
    Start();
    WaitForScene("Home");
    const int gems = GemsShown();
    // Fetched after the second start, so that it belongs to the top bar now on the screen.
    const auto stamp = Vorlane::UI::TopBarBase::instance()->notificationStamp;
    EXPECT_TRUE(stamp->IsActive());

    Tap("menuButton");
    Tap("menu-DailyRewardCalendar");
    Wait(0.5);
    Shot("small-calendar");
    // Reads the reward from the calendar, so the shipped amounts may change without breaking the
    // test.
    const int today = TextOf("gems-day-1").toInt();
    Tap("claimButton");
    Wait(3.5);
    Shot("small-offer");
    Tap("continueButton");
    Wait(1.5);
    // Text that is no number becomes 0, and the comparison below would then pass without any
    // payment.
    EXPECT_GT(today, 0);
    EXPECT_EQ(GemsShown(), gems + today);
    EXPECT_FALSE(stamp->IsActive());
}

} // namespace
} // namespace Testing
