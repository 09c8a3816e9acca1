/*
 * Forwards the tutorial's button clicks to the manager, and offers the manager the fades, hints
 * and switches that lead from the intro through the goal screen and the board to the score. The
 * fades that return a task let the caller wait before it takes the next step, while those of the
 * score screen are started and left to run. Play, roll, assign and next go to the manager that was
 * set, so SetManager must come before those clicks; skip, continue and quit use static calls and
 * need none.
 */
#include "Runtime/YatzyGame/UI/Tutorial/YatzyTutorialUIController.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Particles.h"
#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/Audio/SFXController.h"
#include "Runtime/YatzyGame/UI/Hint/YatzyHintController.h"
#include "Runtime/YatzyGame/UI/MainButtonsAnimator.h"
#include "Runtime/YatzyGame/YatzyTutorialManager.h"

namespace Yatzy::UI {
namespace {

constexpr double pauseSeconds = 0.2;
constexpr double quickFadeSeconds = 0.2;
constexpr double fadeSeconds = 0.5;

} // namespace

TEMPLATE_TYPE(YatzyTutorialUIController);

void YatzyTutorialUIController::OnCreated()
{
    introPlayButton->Clicked.Subscribe(this, &YatzyTutorialUIController::OnIntroPlayClicked);
    introRollButton->Clicked.Subscribe(this, &YatzyTutorialUIController::OnIntroRollClicked);
    GameBoard_RollBtn->Clicked.Subscribe(this, &YatzyTutorialUIController::OnRollClicked);
    GameBoard_AssignBtn->Clicked.Subscribe(this, &YatzyTutorialUIController::OnAssignedClicked);
    GameBoard_NextBtn->Clicked.Subscribe(this, &YatzyTutorialUIController::OnNextButtonClicked);
    for (Button* button : {IntroSkipButton, IntroSkipHyperlink})
        button->Clicked.Subscribe(this, &YatzyTutorialUIController::OnIntroSkipClicked);
    continueTutoButton->Clicked.Subscribe(this, &YatzyTutorialUIController::OnContinueTutoButtonClicked);
    quitTutoButton->Clicked.Subscribe(this, &YatzyTutorialUIController::OnQuitTutoButtonClicked);
}

void YatzyTutorialUIController::SetManager(YatzyTutorialManager* manager)
{
    yatzyTutorialManager = manager;
}

void YatzyTutorialUIController::SetHint(const QString& key)
{
    constexpr double forGood = -1;
    hintController->ShowHintDescription(forGood);
    hintController->SetHintActive(!key.isEmpty());
    // Without a key the hint is only made inactive, and its text is left as it was.
    if (!key.isEmpty())
        hintController->SetHint(key);
}

void YatzyTutorialUIController::HideGameCanvas()
{
    // The canvases stay active and only turn transparent, so FadeInGameCanvases has nothing to do
    // but bring their opacity back to 1.
    for (Node* canvas : gameCanvases)
        canvas->setOpacity(0);
}

Task<> YatzyTutorialUIController::FadeIntroPlayToGoalScreen()
{
    // The pause and the two fades run one after the other, 0.2 + 0.5 + 0.5, so the whole change
    // takes about 1.2 seconds.
    co_await Tween::Alpha(IntroPlayScreen, 0, fadeSeconds).Delay(pauseSeconds);
    IntroPlayScreen->SetActive(false);
    IntroGoalScreen->SetActive(true);
    co_await Tween::Alpha(IntroGoalScreen, 1, fadeSeconds);
    // Enabling comes last, so a goal screen that starts out disabled takes no tap while it is
    // still fading in.
    IntroGoalScreen->setEnabled(true);
}

Task<> YatzyTutorialUIController::HideTutorialScreens()
{
    co_await Tween::Alpha(CanvasTutorialScreens, 0, quickFadeSeconds);
    // The parent is switched off only after its fade, or the screens would vanish at once. The
    // goal screen is switched off by itself as well, because RevealScoreScreens activates the same
    // parent again and would otherwise bring it back.
    CanvasTutorialScreens->SetActive(false);
    IntroGoalScreen->SetActive(false);
}

Task<> YatzyTutorialUIController::FadeInGameCanvases()
{
    std::vector<Task<>> fades;
    // The fades run side by side, each with the same delay, so the returned task ends after about
    // 0.7 seconds however many canvases there are.
    for (Node* canvas : gameCanvases)
        fades.push_back(Tween::Alpha(canvas, 1, fadeSeconds).Delay(pauseSeconds).AsTask());
    return WhenAll(fades);
}

void YatzyTutorialUIController::RevealAssignButton()
{
    // The assign button has no switch of its own here; it appears because the animator is told
    // that the first roll is over.
    mainButtonsAnimator->SetBeforeFirstRoll(false);
}

void YatzyTutorialUIController::EnableRollButton(bool interactable)
{
    GameBoard_RollBtn->SetInteractable(interactable);
}

void YatzyTutorialUIController::EnableAssignButton(bool interactable)
{
    GameBoard_AssignBtn->SetInteractable(interactable);
}

void YatzyTutorialUIController::AnimateRollButton(bool animate)
{
    animRollHint->SetActive(animate);
}

void YatzyTutorialUIController::AnimateAssignButton(bool animate)
{
    animAssignHint->SetActive(animate);
}

void YatzyTutorialUIController::HideDiceArea()
{
    canvasToHide->SetActive(false);
}

void YatzyTutorialUIController::EnableNextButton()
{
    GameBoard_NextBtn->SetActive(true);
    animNextHint->SetActive(true);
}

void YatzyTutorialUIController::RevealScoreScreens(int totalPoints)
{
    for (Node* canvas : gameCanvases)
        Tween::Alpha(canvas, 0, quickFadeSeconds);
    score->SetText(QString::number(totalPoints));
    // HideTutorialScreens left the parent both inactive and transparent, so it has to be activated
    // and also faded in before the score can be seen.
    ScoreScreen->SetActive(true);
    CanvasTutorialScreens->SetActive(true);
    Tween::Alpha(CanvasTutorialScreens, 1, quickFadeSeconds);
    confetti->Play();
}

// A screen that is on its way out takes no second tap.

void YatzyTutorialUIController::OnIntroPlayClicked()
{
    IntroPlayScreen->setEnabled(false);
    // A click handler cannot wait, so the manager's task runs on by itself and the skip controls
    // below are set without waiting for its end.
    yatzyTutorialManager->OnPlayClicked().Forget();
    // The two comparisons exclude each other, so at most one of the skip controls is visible, and
    // any other type hides both.
    IntroSkipButton->SetActive(yatzyTutorialManager->IntroSkipButtonType == IntroSkipButtonType::BUTTON);
    IntroSkipHyperlink->SetActive(yatzyTutorialManager->IntroSkipButtonType == IntroSkipButtonType::HYPERLINK);
}

void YatzyTutorialUIController::OnIntroRollClicked()
{
    IntroGoalScreen->setEnabled(false);
    yatzyTutorialManager->OnFirstRollClicked().Forget();
}

void YatzyTutorialUIController::OnRollClicked()
{
    // The event and the sound belong to the click itself, whatever the manager makes of it.
    AnalyticsController::SendGameEvent(GM_Analytics_Event::Click_roll);
    yatzyTutorialManager->OnRollClicked();
    Audio::SFXController::instance()->PlayDiceRollSFX();
}

void YatzyTutorialUIController::OnAssignedClicked()
{
    AnalyticsController::SendGameEvent(GM_Analytics_Event::Click_assign);
    yatzyTutorialManager->OnSubmitClicked();
    Audio::SFXController::instance()->PlayButtonClickSFX();
}

void YatzyTutorialUIController::OnNextButtonClicked()
{
    // The score screen has its own way on and its own way out.
    for (Button* button : {GameBoard_NextBtn, IntroSkipButton, IntroSkipHyperlink})
        button->SetActive(false);
    yatzyTutorialManager->OnNextClicked();
    Audio::SFXController::instance()->PlayButtonClickSFX();
}

void YatzyTutorialUIController::OnIntroSkipClicked()
{
    // Skipping the intro ends in the same call as the quit button, only without the click sound.
    YatzyTutorialManager::OnQuitTutoClicked();
}

void YatzyTutorialUIController::OnContinueTutoButtonClicked()
{
    YatzyTutorialManager::OnContinueTutoClicked();
    Audio::SFXController::instance()->PlayButtonClickSFX();
}

void YatzyTutorialUIController::OnQuitTutoButtonClicked()
{
    YatzyTutorialManager::OnQuitTutoClicked();
    Audio::SFXController::instance()->PlayButtonClickSFX();
}

} // namespace Yatzy::UI

#include "moc_YatzyTutorialUIController.cpp"
