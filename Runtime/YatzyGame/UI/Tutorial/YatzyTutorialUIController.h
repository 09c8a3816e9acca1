#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Runtime/YatzyGame/UI/BoardTypes.h"

namespace Yatzy {
class YatzyTutorialManager;
}

namespace Yatzy::UI {

class MainButtonsAnimator;
class YatzyHintController;

/// The screens and buttons of the scripted tutorial. The manager says what to show and receives the clicks.
class YatzyTutorialUIController : public Behaviour {
    Q_OBJECT

public:
    void SetManager(YatzyTutorialManager* manager);

    /// The hint stays until the next one. An empty key takes it away.
    void SetHint(const QString& key);
    void HideGameCanvas();
    Task<> FadeIntroPlayToGoalScreen();
    Task<> HideTutorialScreens();
    Task<> FadeInGameCanvases();
    void RevealAssignButton();
    void EnableRollButton(bool interactable);
    void EnableAssignButton(bool interactable);
    /// Draw the eye to the button, or stop.
    void AnimateRollButton(bool animate);
    void AnimateAssignButton(bool animate);
    void HintRollbutton(bool hint) { AnimateRollButton(hint); }
    void HintAssignButton(bool hint) { AnimateAssignButton(hint); }
    void HideDiceArea();
    void EnableNextButton();
    void RevealScoreScreens(int totalPoints);

protected:
    void OnCreated() override;

private:
    /// Holds the intro, goal and score screens.
    TEMPLATE_REF_AS(Node, CanvasTutorialScreens, canvasTutorialScreens)
    TEMPLATE_REF_AS(Node, IntroPlayScreen, introPlayScreen)
    TEMPLATE_REF(Button, introPlayButton)
    TEMPLATE_REF_AS(Node, IntroGoalScreen, introGoalScreen)
    TEMPLATE_REF(Button, introRollButton)
    TEMPLATE_REF_AS(Button, IntroSkipButton, introSkipButton)
    TEMPLATE_REF_AS(Button, IntroSkipHyperlink, introSkipHyperlink)

    TEMPLATE_REFS(Node, gameCanvases)
    TEMPLATE_REF(YatzyHintController, hintController)
    TEMPLATE_REF(MainButtonsAnimator, mainButtonsAnimator)
    TEMPLATE_REF_AS(Button, GameBoard_RollBtn, gameBoard_RollBtn)
    TEMPLATE_REF(Node, animRollHint)
    TEMPLATE_REF_AS(Button, GameBoard_AssignBtn, gameBoard_AssignBtn)
    TEMPLATE_REF(Node, animAssignHint)
    /// The dice and the main buttons.
    TEMPLATE_REF(Node, canvasToHide)
    TEMPLATE_REF_AS(Button, GameBoard_NextBtn, gameBoard_NextBtn)
    TEMPLATE_REF(Node, animNextHint)

    TEMPLATE_REF_AS(Node, ScoreScreen, scoreScreen)
    TEMPLATE_REF(Label, score)
    TEMPLATE_REF(Particles, confetti)
    TEMPLATE_REF(Button, continueTutoButton)
    TEMPLATE_REF(Button, quitTutoButton)

    void OnIntroPlayClicked();
    void OnIntroRollClicked();
    void OnRollClicked();
    void OnAssignedClicked();
    void OnNextButtonClicked();
    void OnIntroSkipClicked();
    void OnContinueTutoButtonClicked();
    void OnQuitTutoButtonClicked();

    Ref<YatzyTutorialManager> yatzyTutorialManager;
};

} // namespace Yatzy::UI
