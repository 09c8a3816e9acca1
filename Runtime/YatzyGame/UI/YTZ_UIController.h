#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Runtime/AI/YatzyEndAction.h"
#include "Runtime/YatzyGame/UI/BoardTypes.h"

namespace Vorlane::UI {
class VL_ReplayGamePromptPopup;
}

namespace Yatzy {
class YatzyGameManagerBase;
}

namespace Yatzy::UI {

class MainButtonsAnimator;
class YatzyHintController;

/// The buttons of the board. It knows no rules: the game manager sets it up for each step of a turn and receives its
/// clicks.
///
/// A step takes one action. From that action until the next `OnAfterTurnToPlayer` the board ignores the player.
class YTZ_UIController : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(Button, btnRoll)
    TEMPLATE_REF(Button, btnExtraRoll)
    TEMPLATE_REF(Button, btnSubmit)
    /// These six are optional.
    TEMPLATE_REF(Button, btnHint)
    TEMPLATE_REF(Button, btnUndo)
    TEMPLATE_REF(Button, btnReplay)
    TEMPLATE_REF(Button, btnEndGame)
    TEMPLATE_REF(Button, btnCustomization)
    TEMPLATE_REF(Vorlane::UI::VL_ReplayGamePromptPopup, restartPopup)

    void SetGameManager(YatzyGameManagerBase* gameManager);
    void OnAfterTurnToPlayer(const YatzyPlayer& playerTurnedTo);
    void OnUserActionCompleted(const YatzyPlayer& player);
    /// Switches off everything that could change the finished game, or charge for it.
    void OnGameFinished();

    void EnableHintButton();
    void DisableHintButton();
    void EnableUndoButton();
    void DisableUndoButton();
    void AnimateRollButton(bool animate);
    void AnimateAssignButton(bool animate);
    void HintRollbutton();
    /// A tile was chosen.
    void UpdateUIForSubmit(const YatzyPlayer& associatedPlayer, bool showBorderHint);
    /// The pair of buttons that offers an undo for a few seconds.
    void UpdateUIForUndo();
    void HideUIForUndo();

    void OnHint(const YatzyEndAction& yatzyEndAction);
    void OnHintFirstRoll();
    void ShowMultiplayerPlayerPlayingToast();
    void ShowMultiplayerOpponentPlayingToast();
    void HideMultiplayerToast();
    /// Ends when the player has closed the popup.
    Task<> ShowTutorialCompletedPopup();

    /// A click switches its button off; a manager that refuses the action switches it on again.
    void OnRollClicked();
    void OnSubmitClicked();
    void OnUndoClicked();
    void OnSkipUndoClick();
    void OnExtraRollClicked();
    void OnHintClicked();
    void OnRestartClicked();
    void OnEndGameClicked();
    static void OnCustomizationStoreClicked();

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    TEMPLATE_REF(Button, btnUndoLarge)
    TEMPLATE_REF(Button, btnSkip)
    TEMPLATE_REF(Node, animRollHint)
    TEMPLATE_REF(Node, animAssignHint)
    TEMPLATE_REF(MainButtonsAnimator, mainButtonsAnimator)
    TEMPLATE_REF(YatzyHintController, hintController)
    /// Lies over the tiles, the dice and the main buttons while the board ignores the player.
    TEMPLATE_REF(Node, inputShield)
    TEMPLATE_REF(QQmlComponent, tutoCompletedTemplate)
    TEMPLATE_REF(Node, tutoPopupParent)

    bool AcceptsActions() const;
    void ShowHint(const LocalizationKeyGroup& text);
    void HideHint();

    Ref<YatzyGameManagerBase> yatzyGameManager;
    bool robotOnTurn = false;
};

} // namespace Yatzy::UI
