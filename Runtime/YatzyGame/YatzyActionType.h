#pragma once

#include "Platform/Data/Record.h"

#include <algorithm>
#include <vector>

namespace Yatzy {

/// What a player can do in one step of a turn.
enum class YatzyActionType { Roll, ExtraRoll, SubmitToCategory };

using YatzyActions = std::vector<YatzyActionType>;

/// A list of available actions, as flags.
struct YatzyAvailableActionsParser {
    bool canRoll = false;
    bool canExtraRoll = false;
    bool canSubmit = false;

    RECORD_FIELDS(canRoll, canExtraRoll, canSubmit)

    [[nodiscard]] static YatzyAvailableActionsParser Parse(const YatzyActions& actions)
    {
        const auto has = [&](YatzyActionType action) { return std::ranges::count(actions, action) > 0; };
        return {.canRoll = has(YatzyActionType::Roll),
                .canExtraRoll = has(YatzyActionType::ExtraRoll),
                .canSubmit = has(YatzyActionType::SubmitToCategory)};
    }
};

} // namespace Yatzy
