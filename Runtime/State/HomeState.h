#pragma once

#include "Runtime/State/BaseState.h"

namespace Vorlane {

/// The home screen. With the home screen disabled, it goes straight on to a game.
class HomeState : public BaseState {
public:
    void OnEnter() override;

protected:
    void OnSceneChanged(GameScene previous, GameScene next) override;
};

} // namespace Vorlane
