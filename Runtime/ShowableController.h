#pragma once

#include "Runtime/BaseService.h"
#include "Runtime/State/SceneController.h"

#include <map>

namespace Vorlane::UI {

class VL_AbstractShowable;

/// The stack of the windows that are showing or shown. The top window has the blocker and the bottom banner, and every
/// change reports its name, or the scene's, as a screen view.
class ShowableController : public BaseService<ShowableController> {
public:
    static inline Event<> OnActiveWindowsChanged;
    /// Raised with the number of active windows, in the game scene and the guided first game.
    static inline Event<int> OnGameplayWindowCountChangedAction;

    static void PushWindow(VL_AbstractShowable* window);
    static void PopWindow(VL_AbstractShowable* window);

    /// By the sorting order of their canvases, then by the order in which they came.
    static std::vector<VL_AbstractShowable*> activeWindowsFlatten();
    static int activeWindowCount();
    /// Null when no window is active.
    static VL_AbstractShowable* TopWindow();

private:
    Task<> SetupInternal() override;

    void OnSceneChangeRequest(GameScene next);
    void OnSceneChanged();
    void OnWindowCountChanged();
    void OnGameplayWindowCountChanged();
    void OnAdvancedTutorialWindwCountChanged();
    static void RegisterScreenView();
    /// Takes the window off the stack, or tells why it is not there.
    void Remove(const VL_AbstractShowable* window, bool wasLeftBehind);
    bool Unregister(const VL_AbstractShowable* window);

    std::map<int, std::vector<Ref<VL_AbstractShowable>>> activeWindowsByLayer;
    /// Windows that were open when their scene was left. They still close, but are no longer on the stack.
    std::vector<Ref<VL_AbstractShowable>> leftBehind;
    /// The scene whose rules apply. Before the first scene change there are none.
    std::optional<GameScene> scene;
};

} // namespace Vorlane::UI
