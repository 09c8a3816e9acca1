#pragma once

#include "Runtime/BaseService.h"

#include <concepts>

namespace Vorlane {

/// The only code that changes the scene. It runs one change at a time, behind the fade of `VL_LoadingOverlay`.
class SceneController : public BaseService<SceneController> {
public:
    /// A member's name is the name of its scene.
    NESTED_ENUM(GameScene, Null = -1, Preloader, GDPR, LoadingScreen, Home, GameplayTutorial, GameplayAdvancedTutorial,
                GamePlay, EndOfGameScreen);

    /// A change to this scene begins.
    static inline Event<GameScene> SceneChangeRequested;
    /// The scene is in place, still hidden by the fade.
    static inline Event<GameScene> SceneLoaded;
    /// The change from the first scene to the second is complete.
    static inline Event<GameScene, GameScene> SceneChanged;

    /// The scene that the running or last change left.
    static GameScene previousScene() { return instance().previous; }
    /// The scene of the last completed change.
    static GameScene currentScene() { return instance().current; }
    static bool sceneChangeInProgress() { return instance().changing; }

    /// Starts a change after `delay` seconds of game time. False: another change is running, and this one is dropped.
    static bool RequestSceneChange(GameScene nextScene, double delay = 0);
    /// Starts a change at once. Without `force` a request for the scene that is in place already is dropped too.
    /// (Only a `bool` chooses this form, so that a number of seconds never reads as a force.)
    template <std::same_as<bool> Force>
    static bool RequestSceneChange(GameScene nextScene, Force force)
    {
        return RequestSceneChangeUnlessCurrent(nextScene, force);
    }
    /// Ends with the change, or at once when the request is dropped.
    static Task<> RequestSceneChangeAsync(GameScene nextScene, double delay = 0);

    /// Announces a completed change without loading anything.
    static void SimulateSceneChange(GameScene newScene);

private:
    static bool RequestSceneChangeUnlessCurrent(GameScene nextScene, bool force);
    Task<> ChangeScene(GameScene next, double delay);
    Task<> LoadBehindOverlay(GameScene next);
    Task<> Load(GameScene next);

    GameScene previous = GameScene::Null;
    GameScene current = GameScene::Null;
    bool changing = false;
};

using GameScene = SceneController::GameScene;

} // namespace Vorlane
