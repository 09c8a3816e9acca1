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
    /// These two make the button usable and draw the eye to it, or take both back.
    void OfferRoll(bool offered);
    void OfferAssign(bool offered);
    void HideDiceArea();
    void EnableNextButton();
    void RevealScoreScreens(int totalPoints);

protected:
    void OnCreated() override;

private:
    /// Holds the intro, goal and score screens.
    TEMPLATE_REF(Node, canvasTutorialScreens)
    TEMPLATE_REF(Node, introPlayScreen)
    TEMPLATE_REF(Button, introPlayButton)
    TEMPLATE_REF(Node, introGoalScreen)
    TEMPLATE_REF(Button, introRollButton)
    TEMPLATE_REF(Button, introSkipButton)
    TEMPLATE_REF(Button, introSkipHyperlink)

    TEMPLATE_REFS(Node, gameCanvases)
    TEMPLATE_REF(YatzyHintController, hintController)
    TEMPLATE_REF(MainButtonsAnimator, mainButtonsAnimator)
    TEMPLATE_REF(Button, btnRoll)
    TEMPLATE_REF(Node, animRollHint)
    TEMPLATE_REF(Button, btnSubmit)
    TEMPLATE_REF(Node, assignArrow)
    /// The dice and the main buttons.
    TEMPLATE_REF(Node, canvasToHide)
    TEMPLATE_REF(Button, btnNext)

    TEMPLATE_REF(Node, scoreScreen)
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
