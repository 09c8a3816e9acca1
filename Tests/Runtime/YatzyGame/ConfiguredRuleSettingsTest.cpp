/*
 * Overrides remote settings, initialises the remote configuration and checks the Yatzy rules built
 * from it. The overrides have to come first, since the rules are read after initialisation.
 */
#include "Runtime/YatzyGame/ConfiguredRuleSettings.h"

#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Tests/Support/EngineTest.h"

namespace Yatzy {
namespace {

using ConfiguredRuleSettingsTest = Testing::EngineTest;

TEST_F(ConfiguredRuleSettingsTest, TakesEachConfiguredValueAndKeepsTheDefaultOfAnUnreadableOne)
{
    using enum RCGameKeys;
    RemoteConfigController::OverrideDefault(RCG_EXTRA_ROLL_PER_TURN, "2");
    RemoteConfigController::OverrideDefault(RCG_EXTRA_YATZY_POINTS, "70");
    RemoteConfigController::OverrideDefault(RCG_AI_ROLL_PROBABILITY_FACTOR, "40.5");
    RemoteConfigController::OverrideDefault(RCG_PLAYER_ROLL_PROBABILITY_FACTOR, "lots");
    RemoteConfigController::OverrideDefault(RCG_EXTRA_YATZY_CHANCES_3DICE, "0");
    RemoteConfigController::instance().InitializeService({}).Forget();

    const YatzyRuleSettings settings = ConfiguredRuleSettings();
    EXPECT_EQ(settings.extraRollsPerTurn, 2);
    EXPECT_EQ(settings.extraYatzyPoints, 70);
    EXPECT_EQ(settings.robotRollProbabilityPercent, 40.5F);
    // "lots" is no number, so the default of 100 stays. The "0" below is a valid value and is
    // taken as such, unlike the untouched chance for four dice, which keeps its 25.
    EXPECT_EQ(settings.playerRollProbabilityPercent, 100);
    EXPECT_EQ(settings.extraYatzyChances3DicePercent, 0);
    EXPECT_EQ(settings.extraYatzyChances4DicePercent, 25);
}

} // namespace
} // namespace Yatzy
