/*
 * Checks how options find their default, how a choice is stored and announced, and how they are
 * looked up by name. The constructor replaces the game's and the app's option lists and collects
 * the name of each modified option. Each test then gets options through VorlaneAdapter, saves or
 * loads them, and at times writes to Preferences directly to plant a value that the option would
 * not store itself.
 */
#include "Platform/Device/Preferences.h"
#include "Runtime/Game/GameOptionGeneric.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserPreferences.h"
#include "Tests/Support/EngineTest.h"

using namespace Vorlane;
using testing::ElementsAre;

namespace {

class GameOptionsTest : public Testing::EngineTest {
protected:
    // "Hints" stands in both lists, to show which one wins, and "Twin" stands twice in the app's
    // list, to make its name ambiguous.
    GameOptionsTest()
    {
        ProjectSettings::Instance().gameOptions = FromJson<GameOptionsSettings>(R"({"items": [
            {"kind": "Bool", "name": "Hints", "defaultValue": true},
            {"kind": "Integer", "name": "Speed", "defaultValue": 2, "defaultSource": "REMOTE_CONFIG",
             "rcKey": "RCG_UNDO_TIMER"},
            {"kind": "String", "name": "Motto", "defaultValue": "Roll on"},
            {"kind": "List", "name": "Table", "defaultValue": "Blue", "options": ["Green", "Blue"]}]})");
        ProjectSettings::Instance().appOptions = FromJson<GameOptionsSettings>(R"({"items": [
            {"kind": "Bool", "name": "Hints"},
            {"kind": "List", "name": "notificationPreference", "options": ["Morning", "Evening"]},
            {"kind": "Bool", "name": "Twin"}, {"kind": "Bool", "name": "Twin"}]})");
        VorlaneAdapter::OnGameOptionModifiedEvent.Subscribe(AppOwner(), [this](auto name) { modified.append(name); });
    }

    QStringList modified;
};

TEST_F(GameOptionsTest, AnOptionAnswersItsDefaultUntilItIsSaved)
{
    auto* hints = VorlaneAdapter::GetOption<GameOptionBool>("Hints");
    auto* motto = VorlaneAdapter::GetOption<GameOptionString>("Motto");
    EXPECT_TRUE(hints->LoadValue()) << "The game's option hides the app's";
    EXPECT_EQ(motto->LoadValue(), "Roll on");
    // Reading a default must not store it, or the player would count as having chosen.
    EXPECT_FALSE(Preferences::HasKey("Hints"));

    hints->SaveValue(false);
    motto->SaveValue("Hold");
    // This option announces its change like the others, but it leaves nothing in Preferences.
    GameOptionGeneric<bool>(false, false, "privacy").SaveValue(true);

    EXPECT_EQ(VorlaneAdapter::TryGetOptionValue<bool>("Hints"), false);
    EXPECT_EQ(motto->LoadValue(), "Hold");
    EXPECT_FALSE(Preferences::HasKey("privacy"));
    EXPECT_THAT(modified, ElementsAre("Hints", "Motto", "privacy"));
    // A stored 2 reads as false, so not every number other than zero counts as true.
    Preferences::SetInt("Hints", 2);
    EXPECT_FALSE(hints->LoadValue());
}

// Speed is looked up afresh on each load: first the player's choice, then the remote value, then
// its own default. Here it goes from 2 to the remote 5, and to 1 once that is saved.
TEST_F(GameOptionsTest, ARemoteDefaultReachesOnlyPlayersWhoHaveNotChosen)
{
    RemoteConfigController::instance().InitializeService({}).Forget();
    auto* speed = VorlaneAdapter::GetOption<GameOptionInteger>("Speed");
    EXPECT_EQ(speed->LoadValue(), 2);

    RemoteConfigController::OverrideDefault(RCGameKeys::RCG_UNDO_TIMER, "5");
    EXPECT_EQ(speed->LoadValue(), 5);

    speed->SaveValue(1);
    EXPECT_EQ(VorlaneAdapter::TryGetOptionValue<int>("Speed"), 1);
}

// A list stores the position of the choice and not its text. An unknown text or a position past
// the end falls back on the first option, and an empty list gives empty text.
TEST_F(GameOptionsTest, AChoiceOutsideTheListBecomesTheFirst)
{
    ExpectLog("Trying to save setting Table, Red not found in supplied options.");
    ExpectLog("Trying to get setting Table, value on index 2.");
    ExpectLog("Trying to get setting Table, no options supplied");
    auto* table = VorlaneAdapter::GetOption<GameOptionList>("Table");
    EXPECT_EQ(table->LoadValue(), "Blue");

    table->SaveValue("Red");
    EXPECT_EQ(table->LoadValue(), "Green");
    EXPECT_THAT(modified, ElementsAre("Table"));

    // With two options the positions are 0 and 1, so 2 is just past the end.
    Preferences::SetInt("Table", 2);
    EXPECT_EQ(table->LoadValue(), "Green");
    table->options.clear();
    EXPECT_EQ(table->LoadValue(), "");
}

// Case matters here, so "hints" finds nothing, and a value asked for as the wrong type gives no
// answer. A name that occurs twice throws, since picking either one would be a guess.
TEST_F(GameOptionsTest, LookUpsNeedOneExactNameAndTheRightKind)
{
    EXPECT_EQ(VorlaneAdapter::GetOption("hints"), nullptr);
    EXPECT_EQ(VorlaneAdapter::TryGetOptionValue<int>("Hints"), std::nullopt);
    // Text is not answered this way even for a String option; the first test reads Motto through
    // GetOption instead.
    EXPECT_EQ(VorlaneAdapter::TryGetOptionValue<QString>("Motto"), std::nullopt);
    EXPECT_THROW(VorlaneAdapter::GetOption("Twin"), DataError);
}

TEST_F(GameOptionsTest, TheNotificationTimeGoesOnToThePlayersPreferences)
{
    // Saving the option is enough: the chosen text arrives as the matching enum value in the
    // player's preferences, with no further call.
    VorlaneAdapter::GetOption<GameOptionList>("notificationPreference")->SaveValue("Evening");

    EXPECT_EQ(UserData::preferences().notificationSettings.notificationPreference,
              UserDataHelpers::NotificationPreference::Evening);
}

} // namespace
