#pragma once

#include "Platform/Widgets/Label.h"
#include "Runtime/Misc/SingletonBehaviour.h"
#include "Runtime/State/SceneController.h"

namespace Vorlane {

/// A small overlay, which takes no taps, of the active windows and a few figures of the game.
class DebugCanvas : public SingletonBehaviour<DebugCanvas> {
    Q_OBJECT

public:
    static constexpr auto templateName = "DebugCanvasView";

    void Show() { overlay->SetActive(true); }
    void ToggleDebug() { overlay->SetActive(!overlay->IsActive()); }
    void SetCurrentAIToPlay(int level) { txtAiToPlay->SetText(QString::number(level)); }

    TEMPLATE_REF(Platform::Node, overlay)
    TEMPLATE_REF(Platform::Label, txtActiveWindows)
    TEMPLATE_REF(Platform::Label, txtGameSpecific)
    TEMPLATE_REF(Platform::Label, txtAiToPlay)

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnActiveWindowsChanged();
    void OnSceneLoaded(GameScene scene);
    void OnRoundStarted();
};

} // namespace Vorlane
