#pragma once

#include "Runtime/State/BaseState.h"

namespace Vorlane {

/// The loading screen: gives an app-open ad a moment to arrive, then chooses between tutorial, home and a game.
class LoadingState : public BaseState {
public:
    void OnEnter() override;
    void OnExit() override;

protected:
    std::vector<IService*> RequiredServices() const override;

private:
    Task<> Load();
    Task<> TryDisplayAppOpen();
    void MoveToMainState();

    bool appOpenReceived = false;
};

} // namespace Vorlane
