/*
 * Keeps the open windows in layers by canvas sorting order, and moves ads and the blocker to
 * whichever window is on top. PushWindow and PopWindow change the layers and then report the new
 * count, which drives the screen statistics and, during gameplay, the bottom banner. A scene
 * change empties the layers when it is requested and remembers the windows in leftBehind, so that
 * their later closing is not taken for an error. The count is reported again once the new scene is
 * there.
 */
#include "Runtime/ShowableController.h"

#include "Platform/Engine/ScreenCanvas.h"
#include "Runtime/Ads/AdController.h"
#include "Runtime/UI/VL_AbstractShowable.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"

namespace Vorlane::UI {
namespace {

int GetWindowLayer(const VL_AbstractShowable* window)
{
    // A window outside any canvas belongs to layer 0.
    const ScreenCanvas* canvas = ScreenCanvas::Around(window->node());
    return canvas ? canvas->SortingOrder() : 0;
}

} // namespace

void ShowableController::PushWindow(VL_AbstractShowable* window)
{
    const int layer = GetWindowLayer(window);
    // Has to run before the window is added, while TopWindow still gives the old one. With the top
    // in layer 10, a window in layer 10 or 20 covers it, but one in layer 5 goes beneath and
    // leaves its ads and blocker alone.
    if (VL_AbstractShowable* top = TopWindow(); top && layer >= GetWindowLayer(top)) {
        top->HideAds();
        top->HideBlocker();
    }
    instance().activeWindowsByLayer[layer].emplace_back(window);
    instance().OnWindowCountChanged();
    OnActiveWindowsChanged.Raise();
}

void ShowableController::PopWindow(VL_AbstractShowable* window)
{
    ShowableController& self = instance();
    // The scene change that emptied the stack has popped the windows that were open then. One that closes while that
    // change runs, because it was closing already or because it goes with its scene, is not popped again.
    const bool wasLeftBehind = std::erase(self.leftBehind, window) > 0;
    if (!wasLeftBehind || !SceneController::sceneChangeInProgress())
        self.Remove(window, wasLeftBehind);

    if (VL_AbstractShowable* top = TopWindow()) {
        top->TryToShowAds();
        top->ShowBlocker();
    }
}

void ShowableController::Remove(const VL_AbstractShowable* window, bool wasLeftBehind)
{
    const QString complaint = "Attempt of poping unregistered active window " + window->node()->objectName() + " :\n";
    if (activeWindowCount() == 0) {
        LogWarning(complaint + "Stack is empty");
    } else if (!Unregister(window)) {
        // A window that outlived its scene closes as usual: no error, but the window now on top gets its banner and
        // blocker back all the same.
        if (wasLeftBehind)
            LogWarning(complaint + "Active window not found");
        else
            Debug::LogError("ShowableController : " + complaint + "Active window not found");
    } else {
        OnWindowCountChanged();
        OnActiveWindowsChanged.Raise();
    }
}

bool ShowableController::Unregister(const VL_AbstractShowable* window)
{
    // The layer is read from the canvas again, so a window is found only if its sorting order is
    // the same as when it was pushed.
    return std::erase(activeWindowsByLayer[GetWindowLayer(window)], window) > 0;
}

std::vector<VL_AbstractShowable*> ShowableController::activeWindowsFlatten()
{
    std::vector<VL_AbstractShowable*> windows;
    // The last window of the last layer counts as the top, which relies on the layers being
    // visited in ascending order.
    for (const auto& [layer, layerWindows] : instance().activeWindowsByLayer)
        windows.insert(windows.end(), layerWindows.begin(), layerWindows.end());
    // Null entries are dropped from this copy, not from the layers, so the count and the top
    // window ignore them.
    std::erase(windows, nullptr);
    return windows;
}

int ShowableController::activeWindowCount()
{
    return static_cast<int>(activeWindowsFlatten().size());
}

VL_AbstractShowable* ShowableController::TopWindow()
{
    const auto windows = activeWindowsFlatten();
    return windows.empty() ? nullptr : windows.back();
}

Task<> ShowableController::SetupInternal()
{
    SceneController::SceneChangeRequested.Subscribe(this, &ShowableController::OnSceneChangeRequest);
    SceneController::SceneChanged.Subscribe(this, &ShowableController::OnSceneChanged);
    return Completed();
}

void ShowableController::OnSceneChangeRequest(GameScene next)
{
    // Entries that have become null are dropped here, so the list does not grow with each scene
    // change.
    std::erase(leftBehind, nullptr);
    const auto open = activeWindowsFlatten();
    std::ranges::copy(open, std::back_inserter(leftBehind));
    activeWindowsByLayer.clear();
    // From here on, count changes are handled by the rules of the next scene, even before it has
    // loaded.
    scene = next;
    // Whoever lists the open windows must not go on showing the ones that have just gone.
    if (!open.empty())
        OnActiveWindowsChanged.Raise();
}

void ShowableController::OnSceneChanged()
{
    try {
        // Reports the count that the request left unreported, so an empty gameplay scene asks for
        // its banner here.
        OnWindowCountChanged();
    } catch (const std::exception& exception) {
        LogException(exception);
    }
}

void ShowableController::OnWindowCountChanged()
{
    // Until the first scene change is requested there is no scene, and neither screen views nor
    // banners are handled.
    if (!scene)
        return;
    RegisterScreenView();
    if (scene == GameScene::GameplayAdvancedTutorial)
        OnAdvancedTutorialWindwCountChanged();
    else if (scene == GameScene::GamePlay)
        OnGameplayWindowCountChanged();
}

void ShowableController::OnGameplayWindowCountChanged()
{
    // The banner shows only while no window is open: the first window hides it, and closing the
    // last one requests it again.
    if (activeWindowCount() == 0)
        Ads::AdController::RequestBottomBanner(Ads::BannerPlacement::N_B1);
    else
        Ads::AdController::HideBottomBanner();
    OnAdvancedTutorialWindwCountChanged();
}

void ShowableController::OnAdvancedTutorialWindwCountChanged()
{
    try {
        // An exception from a subscriber is caught here, so that PushWindow and Remove still go on
        // to raise OnActiveWindowsChanged.
        OnGameplayWindowCountChangedAction.Raise(activeWindowCount());
    } catch (const std::exception& exception) {
        LogException(exception);
    }
}

void ShowableController::RegisterScreenView()
{
    const VL_AbstractShowable* top = TopWindow();
    // Without an open window the scene itself is the screen. One that has no name is not
    // registered.
    if (const auto name = top ? top->ScreenName() : ToString(SceneController::currentScene()))
        UserData::userStats().RegisterScreenDisplay(*name, top ? top->LoadDuration() : TimeSpan());
}

} // namespace Vorlane::UI
