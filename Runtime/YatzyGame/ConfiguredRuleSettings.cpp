/*
 * Reads the game's rule settings from the remote configuration, with the defaults of
 * YatzyRuleSettings as fallback for each value.
 */
#include "Runtime/YatzyGame/ConfiguredRuleSettings.h"

#include "Runtime/Namespaces.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"

namespace Yatzy {

YatzyRuleSettings ConfiguredRuleSettings()
{
    using enum RCGameKeys;
    // A default-constructed object supplies the fallbacks, so the defaults are stated in the
    // struct alone.
    const YatzyRuleSettings fallback;
    // The type of the fallback decides the type in which the remote value is read.
    const auto configured = [](RCGameKeys key, auto value) {
        return RemoteConfigController::GetRCValueForGeneric(key, value);
    };
    return {
        .extraRollsPerTurn = configured(RCG_EXTRA_ROLL_PER_TURN, fallback.extraRollsPerTurn),
        .extraYatzyPoints = configured(RCG_EXTRA_YATZY_POINTS, fallback.extraYatzyPoints),
        .robotRollProbabilityPercent = configured(RCG_AI_ROLL_PROBABILITY_FACTOR, fallback.robotRollProbabilityPercent),
        .playerRollProbabilityPercent =
            configured(RCG_PLAYER_ROLL_PROBABILITY_FACTOR, fallback.playerRollProbabilityPercent),
        .extraYatzyChances3DicePercent =
            configured(RCG_EXTRA_YATZY_CHANCES_3DICE, fallback.extraYatzyChances3DicePercent),
        .extraYatzyChances4DicePercent =
            configured(RCG_EXTRA_YATZY_CHANCES_4DICE, fallback.extraYatzyChances4DicePercent),
    };
}

// Asks the remote configuration anew on each call, so a value that changes during a game applies
// to the next box filled.
int ConfiguredExtraYatzyPoints()
{
    return RemoteConfigController::GetRCValueForGeneric(RCGameKeys::RCG_EXTRA_YATZY_POINTS,
                                                        YatzyRuleSettings{}.extraYatzyPoints);
}

} // namespace Yatzy
