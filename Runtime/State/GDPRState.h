#pragma once

#include "Runtime/State/BaseState.h"

namespace Vorlane {

/// Holds the app on the consent screen for as long as the player's consent is required.
class GDPRState : public BaseState {
public:
    void OnEnter() override;
    void OnExit() override;

protected:
    std::vector<IService*> RequiredServices() const override;
    void OnSceneChanged(GameScene previous, GameScene next) override;

private:
    Task<> AskForConsentIfRequired();
    void OnConsentChanged(bool consent);
};

} // namespace Vorlane
