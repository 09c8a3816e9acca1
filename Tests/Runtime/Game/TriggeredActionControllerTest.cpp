/*
 * Checks when a condition holds and when a registered listener fires. Conditions are compared with
 * the player's current state, such as event counts in the preferences, statistics and the
 * lifecycle segment, so the tests set that state first. An action ties a condition to a location,
 * and Trigger calls the listeners of that location whose condition holds at that moment.
 */
#include "Runtime/Game/TriggeredActionController.h"
#include "Platform/Device/Preferences.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Tests/Support/EngineTest.h"

using namespace Vorlane;
using enum ConditionType;
using enum TriggerLocation;

namespace {

using Actions = TriggeredActionController;
using ConditionTest = Testing::EngineTest;
using TriggeredActionControllerTest = Testing::EngineTest;

TEST_F(ConditionTest, ComparesWithThePlayersEventsStatisticsAndSegments)
{
    ExpectLog("The event condition \"power_used\" is not part of VL_Analytics_Custom_Event enum. Condition invalid.");
    ExpectLog("\"Nothing\" is not part of");
    // The event condition reads its count from the preference named after the event: 3 meets a
    // required 3 but not a required 4.
    Preferences::SetInt("Power_Used_TimesSent", 3);
    UserData::userStats().GetUserStatistic(UserGameStatisticType::GamesWon)->UpdateStatistic(2);
    UserData::userStats().SetPlayerLifecycle(KTR_Lifecycle::User_New);

    // Names must match exactly, so "power_used" fails even with a required 0, and unknown names
    // fail as well. A required value that is no number, such as "many", does not make a known
    // statistic fail.
    const std::vector<std::pair<Condition, bool>> cases{
        {{NONE}, true},
        {{EVENT, "Power_Used", "3"}, true},
        {{EVENT, "Power_Used", "4"}, false},
        {{EVENT, "power_used", "0"}, false},
        {{GAMESTAT, "GamesWon", "2"}, true},
        {{GAMESTAT, "GamesWon", "3"}, false},
        {{GAMESTAT, "GamesPlayed", "many"}, true},
        {{GAMESTAT, "Nothing"}, false},
        {{SEGMENT, "User_New"}, true},
        {{SEGMENT, "Install"}, false},
        {{SEGMENT, "Nothing"}, false},
        {{ENGAGEMENT, "Not_Engaged"}, true},
        {{ENGAGEMENT, "Engaged"}, false},
        // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): a type that no condition has, on purpose
        {{static_cast<ConditionType>(9)}, false},
    };
    for (const auto& [condition, holds] : cases)
        EXPECT_EQ(condition.IsValid(), holds) << ToJson(condition).toStdString();
}

TEST_F(TriggeredActionControllerTest, FiresAtItsLocationForAsLongAsItsConditionHolds)
{
    int fired = 0;
    Actions::RegisterCondition(std::make_shared<TriggeredAction>(ROUND_END, Condition{GAMESTAT, "GamesWon", "1"}),
                               [&](const auto&) { ++fired; });
    Actions::Trigger(ROUND_END);
    EXPECT_EQ(fired, 0);

    UserData::userStats().GetUserStatistic(UserGameStatisticType::GamesWon)->UpdateStatistic(1);
    // Only the two ROUND_END triggers count. The second one shows that an action stays registered
    // after it has fired.
    for (const auto location : {ROUND_END, ROUND_START, ROUND_END})
        Actions::Trigger(location);
    EXPECT_EQ(fired, 2);
}

TEST_F(TriggeredActionControllerTest, AListenerMayUnregisterItselfAndRegisterOthersForTheNextTrigger)
{
    QStringList fired;
    const auto survey = std::make_shared<TriggeredAction_Deprecated>(INIT);
    // Changes the list of listeners while Trigger is going through it. "second" must still be
    // called in the same round, and "late" must wait for the next one, which gives survey, second,
    // then second, late.
    Actions::RegisterCondition(survey, [&](const TriggeredAction_Deprecated& action) {
        Actions::UnregisterCondition(survey);
        Actions::RegisterCondition(std::make_shared<TriggeredAction>(), [&](const auto&) { fired.append("late"); });
        // The test's own shared pointer keeps the action alive after it is unregistered, so its
        // address can still be compared.
        fired.append(&action == survey.get() ? "survey" : "a copy");
    });
    Actions::RegisterCondition(std::make_shared<TriggeredAction>(), [&](const auto&) { fired.append("second"); });

    Actions::Trigger(INIT);
    Actions::Trigger(INIT);

    EXPECT_THAT(fired, testing::ElementsAre("survey", "second", "second", "late"));
}

} // namespace
