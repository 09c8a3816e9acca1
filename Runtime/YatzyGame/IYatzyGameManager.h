#pragma once

#include "Runtime/YatzyGame/GameplayType.h"
#include "Runtime/YatzyGame/YatzyActionType.h"

#include <optional>

namespace Yatzy {

/// All that a game knows of whoever runs it.
class IYatzyGameManager {
public:
    virtual ~IYatzyGameManager() = default;

    [[nodiscard]] virtual GameplayType gameplayType() const = 0;
    /// The active player is to take one of these actions. Called for every step of a turn.
    virtual void OnPlayerTurn(const YatzyActions& availableActions) = 0;
    /// Nobody can move any more.
    virtual void OnGameFinished() = 0;
    /// The bonus of a further Yatzy as it stands when a box is filled, since a server may change it during a game;
    /// none keeps the one that the game was created with.
    [[nodiscard]] virtual std::optional<int> CurrentExtraYatzyPoints() const { return std::nullopt; }
};

} // namespace Yatzy
