#pragma once

#include "Runtime/Localization/LocalizationKeyGroup.h"
#include "Runtime/Namespaces.h"
#include "Runtime/YatzyGame/YatzyPlayerHand.h"

#include <variant>

namespace Yatzy {

/// What every move that the robot decides on has.
struct YatzyEndActionBase {
    /// The move in words, for a hint.
    LocalizationKeyGroup description;
    /// True for a move that the robot makes, false for one that is only shown.
    bool applyAction = false;
};

struct YatzyEndActionKeepDicesAndRoll : YatzyEndActionBase {
    /// The dice to hold; with none, all five are thrown.
    DiceIndexes diceIndexes;
};

struct YatzyEndActionSubmitCategory : YatzyEndActionBase {
    int categoryIndex = 0;
};

using YatzyEndAction = std::variant<YatzyEndActionKeepDicesAndRoll, YatzyEndActionSubmitCategory>;

[[nodiscard]] inline const LocalizationKeyGroup& DescriptionOf(const YatzyEndAction& action)
{
    return std::visit([](const YatzyEndActionBase& move) -> auto& { return move.description; }, action);
}

} // namespace Yatzy
