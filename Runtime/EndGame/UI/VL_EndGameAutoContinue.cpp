/*
 * Runs a countdown that ends in an action or a forced new game. OnCreated reads the duration that
 * a later start uses; the wait drives a tween, whose updates rewrite the label, and its result
 * decides whether anything follows. Cancel, also run on destruction, ends the wait and leaves a
 * flag that blocks new ones.
 */
#include "Runtime/EndGame/UI/VL_EndGameAutoContinue.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Debug/Debug.h"
#include "Runtime/Game/GameflowController.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"

#include <QtMath>

namespace Vorlane::EndGame::UI {

void VL_EndGameAutoContinue::OnCreated()
{
    constexpr double defaultSeconds = 10;
    autoContinueTimerDuration = RemoteConfigController::GetRCValueForGeneric(
        RCVorlaneInternal::RCVL_ENDGAME_AUTO_NEWGAME_TIMER, defaultSeconds);
    UpdateTimer(autoContinueTimerDuration);
}

void VL_EndGameAutoContinue::UpdateTimer(double duration)
{
    // Rounded up: 9.2 seconds left show as 10, and 0 appears only when the time is up.
    newGameButtonText->SetArgs({QString::number(qCeil(duration))});
}

void VL_EndGameAutoContinue::StartAutoContinueTimer(std::function<void()> autoContinueAction)
{
    ContinueWhenTimeIsUp(std::move(autoContinueAction)).Forget();
}

Task<> VL_EndGameAutoContinue::ContinueWhenTimeIsUp(std::function<void()> action)
{
    // Reports every exit before the dismissal, including destruction of the coroutine while it is
    // suspended.
    auto reportCancel = qScopeGuard([] { Debug::Log("AutoContinue Cancelled"); });
    if (!co_await WaitWithTimer(autoContinueTimerDuration))
        co_return;
    reportCancel.dismiss();

    if (action)
        action();
    else
        GameflowController::StartOrContinueGame(ContinuePolicy::FORCE_NEW_GAME, GameflowController::anyMode);
}

Task<bool> VL_EndGameAutoContinue::WaitWithTimer(double duration)
{
    if (cancelled)
        return Completed(false);
    timerProgressTween.Cancel();
    timerProgressTween = Tween::Value(this, duration, 0, duration).OnUpdate([this](double left) { UpdateTimer(left); });
    return Settled(timerProgressTween.AsTask());
}

void VL_EndGameAutoContinue::Cancel()
{
    // Set before the tween is cancelled, so that code resumed by that cancel cannot start another
    // wait.
    cancelled = true;
    timerProgressTween.Cancel();
}

TEMPLATE_TYPE(VL_EndGameAutoContinue);

} // namespace Vorlane::EndGame::UI

#include "moc_VL_EndGameAutoContinue.cpp"
