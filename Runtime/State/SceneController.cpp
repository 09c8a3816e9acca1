/*
 * Turns each accepted request into one `ChangeScene` task, which announces the request, loads the
 * scene and announces the result. The `changing` flag admits one change at a time, and requests
 * made meanwhile are dropped, not queued. Most loads run behind the overlay.
 */
#include "Runtime/State/SceneController.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Scenes.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Debug/Elapsed.h"
#include "Runtime/UI/Components/VL_LoadingOverlay.h"

#include <QScopedValueRollback>

namespace Vorlane {
namespace {

/// Lets the new scene settle before the overlay lifts.
constexpr double pauseBeforeFadeOut = 0.1;

GameScene ActiveScene()
{
    // A scene whose name is not in the enum counts as `Null`.
    return ParseEnum<GameScene>(Scenes::ActiveName()).value_or(GameScene::Null);
}

/// A listener that throws must not leave the player behind the overlay.
template <class... Scene>
void Announce(const Event<Scene...>& event, Scene... scenes)
{
    Platform::Log::Guard([&] { event.Raise(scenes...); });
}

} // namespace

bool SceneController::RequestSceneChange(GameScene nextScene, double delay)
{
    if (sceneChangeInProgress())
        return false;
    instance().ChangeScene(nextScene, delay).Forget();
    return true;
}

bool SceneController::RequestSceneChangeUnlessCurrent(GameScene nextScene, bool force)
{
    // `force` only lets a request for the current scene through. A running change still refuses
    // it.
    if (!force && !sceneChangeInProgress() && nextScene == currentScene())
        return false;
    return RequestSceneChange(nextScene);
}

Task<> SceneController::RequestSceneChangeAsync(GameScene nextScene, double delay)
{
    if (RequestSceneChange(nextScene, delay))
        co_await WaitWhile(sceneChangeInProgress);
}

void SceneController::SimulateSceneChange(GameScene newScene)
{
    instance().previous = ActiveScene();
    SceneChanged.Raise(previousScene(), newScene);
}

Task<> SceneController::ChangeScene(GameScene next, double delay)
{
    // Reset however the task ends, so a failed load does not block later changes. It is still set
    // while `SceneChanged` is raised, so a listener that requests a change directly is refused.
    const QScopedValueRollback inProgress(changing, true);
    const double start = Clock::RealTime();
    Log(Format("Loading {0}", next));
    Announce(SceneChangeRequested, next);
    if (delay > 0)
        co_await WaitSeconds(delay);

    // Asked of the engine, since `current` is still `Null` before the first change.
    previous = ActiveScene();
    // The loading screen appears without the fade, except after the consent scene.
    if (next == GameScene::LoadingScreen && current != GameScene::GDPR)
        co_await Load(next);
    else
        co_await LoadBehindOverlay(next);

    // Set before the event, so listeners already see the new scene. After a failed load it keeps
    // the old one.
    current = next;
    Announce(SceneChanged, previous, next);
    Log(Format("Loaded ({0}) {1}", ElapsedSince(start), next));
}

Task<> SceneController::LoadBehindOverlay(GameScene next)
{
    co_await UI::VL_LoadingOverlay::instance().FadeIn();
    const Task<> load = Load(next);
    co_await WhenAny(load); // However it ends, the overlay lifts first.
    co_await WaitSeconds(pauseBeforeFadeOut);
    co_await UI::VL_LoadingOverlay::instance().FadeOut();
    // Rethrows a load failure, so that `ChangeScene` does not announce the scene as reached.
    load.Result();
}

Task<> SceneController::Load(GameScene next)
{
    co_await Scenes::Load(ToString(next));
    Announce(SceneLoaded, next);
}

} // namespace Vorlane
