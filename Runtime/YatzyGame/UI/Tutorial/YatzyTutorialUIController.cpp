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
    btnRoll->Clicked.Subscribe(this, &YatzyTutorialUIController::OnRollClicked);
    btnSubmit->Clicked.Subscribe(this, &YatzyTutorialUIController::OnAssignedClicked);
    btnNext->Clicked.Subscribe(this, &YatzyTutorialUIController::OnNextButtonClicked);
    for (Button* button : {introSkipButton, introSkipHyperlink})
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
    if (!key.isEmpty())
        hintController->SetHint(key);
}

void YatzyTutorialUIController::HideGameCanvas()
{
    for (Node* canvas : gameCanvases)
        canvas->setOpacity(0);
}

Task<> YatzyTutorialUIController::FadeIntroPlayToGoalScreen()
{
    co_await Tween::Alpha(introPlayScreen, 0, fadeSeconds).Delay(pauseSeconds);
    introPlayScreen->SetActive(false);
    introGoalScreen->SetActive(true);
    co_await Tween::Alpha(introGoalScreen, 1, fadeSeconds);
    introGoalScreen->setEnabled(true);
}

Task<> YatzyTutorialUIController::HideTutorialScreens()
{
    co_await Tween::Alpha(canvasTutorialScreens, 0, quickFadeSeconds);
    canvasTutorialScreens->SetActive(false);
    introGoalScreen->SetActive(false);
}

Task<> YatzyTutorialUIController::FadeInGameCanvases()
{
    std::vector<Task<>> fades;
    for (Node* canvas : gameCanvases)
        fades.push_back(Tween::Alpha(canvas, 1, fadeSeconds).Delay(pauseSeconds).AsTask());
    return WhenAll(fades);
}

void YatzyTutorialUIController::RevealAssignButton()
{
    mainButtonsAnimator->SetBeforeFirstRoll(false);
}

void YatzyTutorialUIController::OfferRoll(bool offered)
{
    btnRoll->SetInteractable(offered);
    animRollHint->SetActive(offered);
}

void YatzyTutorialUIController::OfferAssign(bool offered)
{
    btnSubmit->SetInteractable(offered);
    assignArrow->SetActive(offered);
}

void YatzyTutorialUIController::HideDiceArea()
{
    canvasToHide->SetActive(false);
}

void YatzyTutorialUIController::EnableNextButton()
{
    btnNext->SetActive(true);
}

void YatzyTutorialUIController::RevealScoreScreens(int totalPoints)
{
    for (Node* canvas : gameCanvases)
        Tween::Alpha(canvas, 0, quickFadeSeconds);
    score->SetText(QString::number(totalPoints));
    scoreScreen->SetActive(true);
    canvasTutorialScreens->SetActive(true);
    Tween::Alpha(canvasTutorialScreens, 1, quickFadeSeconds);
    confetti->Play();
}

// A screen that is on its way out takes no second tap.

void YatzyTutorialUIController::OnIntroPlayClicked()
{
    introPlayScreen->setEnabled(false);
    yatzyTutorialManager->OnPlayClicked().Forget();
    introSkipButton->SetActive(yatzyTutorialManager->IntroSkipButtonType == IntroSkipButtonType::BUTTON);
    introSkipHyperlink->SetActive(yatzyTutorialManager->IntroSkipButtonType == IntroSkipButtonType::HYPERLINK);
}

void YatzyTutorialUIController::OnIntroRollClicked()
{
    introGoalScreen->setEnabled(false);
    yatzyTutorialManager->OnFirstRollClicked().Forget();
}

void YatzyTutorialUIController::OnRollClicked()
{
    AnalyticsController::SendGameEvent(GM_Analytics_Event::Click_roll);
    yatzyTutorialManager->OnRollClicked();
    Audio::SFXController::instance()->PlayDiceRollSFX();
}

void YatzyTutorialUIController::OnAssignedClicked()
{
    AnalyticsController::SendGameEvent(GM_Analytics_Event::Click_assign);
    yatzyTutorialManager->OnSubmitClicked().Forget();
    Audio::SFXController::instance()->PlayButtonClickSFX();
}

void YatzyTutorialUIController::OnNextButtonClicked()
{
    // The score screen has its own way on and its own way out.
    for (Button* button : {btnNext, introSkipButton, introSkipHyperlink})
        button->SetActive(false);
    yatzyTutorialManager->OnNextClicked();
    Audio::SFXController::instance()->PlayButtonClickSFX();
}

void YatzyTutorialUIController::OnIntroSkipClicked()
{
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
