#pragma once

#include "Runtime/State/BaseState.h"

namespace Vorlane {

/// A game on the board, unless the gameplay tutorial is due first.
class GameplayState : public BaseState {
public:
    void OnEnter() override;

protected:
    void OnSceneChanged(GameScene previous, GameScene next) override;
};

} // namespace Vorlane
