#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Tween.h"
#include "Runtime/Localization/LocalizedText.h"

namespace Vorlane::EndGame::UI {

/// Counts down on the label of a new-game button, and starts that game when the time is up.
class VL_EndGameAutoContinue : public Behaviour {
    Q_OBJECT

public:
    /// Runs the action, if there is one, in place of the new game.
    void StartAutoContinueTimer(std::function<void()> autoContinueAction = {});
    /// False when the wait was cancelled.
    Task<bool> WaitWithTimer(double duration);
    void UpdateTimer(double duration);
    /// For good: a later start ends at once.
    void Cancel();

protected:
    void OnCreated() override;
    void OnDestroyed() override { Cancel(); }

private:
    /// Its key takes the whole seconds left.
    TEMPLATE_REF(LocalizedText, newGameButtonText)

    Task<> ContinueWhenTimeIsUp(std::function<void()> action);

    Tween timerProgressTween;
    double autoContinueTimerDuration = 0;
    bool cancelled = false;
};

} // namespace Vorlane::EndGame::UI
