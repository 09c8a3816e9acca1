#pragma once

#include "Runtime/State/BaseState.h"

namespace Vorlane {

/// The first state: loads the player's files and starts the services.
class PreloaderState : public BaseState {
public:
    void OnEnter() override;

private:
    Task<> StartUp();
};

} // namespace Vorlane
