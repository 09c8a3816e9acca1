#pragma once

#include "Runtime/State/BaseState.h"

namespace Vorlane {

/// The scripted tutorial and, for a player who wants to learn the rules, the guided first game after it.
class GameplayTutorialState : public BaseState {
public:
    void OnEnter() override;
    void OnStateDestroyed() override;

protected:
    void OnSceneChanged(GameScene previous, GameScene next) override;

private:
    void OnBasicTutorialComplete(bool learnRules);
    void OnAdvancedTutorialComplete(bool success);
};

} // namespace Vorlane
