/*
 * Mirrors the active windows, the scene and the round's figures in labels. It listens to three
 * events while enabled and lets go of them when disabled.
 */
#include "Runtime/Debug/UI/DebugCanvas.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/TemplateType.h"
#include "Runtime/Debug/Debug.h"
#include "Runtime/Debug/DebugController.h"
#include "Runtime/ShowableController.h"
#include "Runtime/UI/VL_AbstractShowable.h"
#include "Runtime/VorlaneAdapter.h"

namespace Vorlane {

using UI::ShowableController;

TEMPLATE_TYPE(DebugCanvas);

void DebugCanvas::OnEnabled()
{
    ShowableController::OnActiveWindowsChanged.Subscribe(this, &DebugCanvas::OnActiveWindowsChanged);
    SceneController::SceneLoaded.Subscribe(this, &DebugCanvas::OnSceneLoaded);
    VorlaneAdapter::OnRoundStartedEvent.Subscribe(this, &DebugCanvas::OnRoundStarted);
    // The events report only later changes, so both handlers are run once by hand to catch up with
    // what happened before the canvas was enabled.
    OnActiveWindowsChanged();
    OnSceneLoaded(SceneController::currentScene());
}

void DebugCanvas::OnDisabled()
{
    ShowableController::OnActiveWindowsChanged.Unsubscribe(this);
    SceneController::SceneLoaded.Unsubscribe(this);
    VorlaneAdapter::OnRoundStartedEvent.Unsubscribe(this);
}

// Rebuilds the whole list, one node name to a line, so a closed window needs no removal of its
// own.
void DebugCanvas::OnActiveWindowsChanged()
{
    QString names;
    for (const auto* window : ShowableController::activeWindowsFlatten())
        names += window->node()->objectName() + '\n';
    txtActiveWindows->SetText(names);
}

// The AI level is shown in the gameplay scene only; its text is kept while hidden.
void DebugCanvas::OnSceneLoaded(GameScene scene)
{
    txtAiToPlay->SetActive(scene == GameScene::GamePlay);
}

void DebugCanvas::OnRoundStarted()
{
    // The canvas only watches: what it cannot show must not reach the game that started the round.
    try {
        if (!txtGameSpecific)
            throw std::logic_error("The canvas has no label for the round");
        // Fetched before the label is touched: if this throws, the label keeps its state and
        // earlier text.
        const QString figures = DebugController::GameFigures();
        txtGameSpecific->SetActive(true);
        txtGameSpecific->SetText(figures);
    } catch (const std::exception& error) {
        Debug::Log(Format("The round's figures are not shown: {0}", error.what()), this);
    }
}

} // namespace Vorlane

#include "moc_DebugCanvas.cpp"
