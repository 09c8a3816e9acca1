#pragma once

#include "Platform/Data/EnumNames.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Task.h"
#include "Runtime/Namespaces.h"
#include "Runtime/YatzyGame/YatzyGameData.h"

namespace Yatzy::UI {
class YatzyCombinationsManager;
class YatzyPlayerGO;
class YatzyTutorialUIController;
class YTZ_PlayersPoints;
class YTZ_RollsLeft;
} // namespace Yatzy::UI

namespace Yatzy {

/// How the way out of the tutorial is offered.
NAMED_ENUM(IntroSkipButtonType, NONE, HYPERLINK, BUTTON);

/// The scripted first lesson: one turn on rigged dice, after which the rest of the sheet fills itself. Each step
/// leaves only the control it asks for usable, so a handler never has to doubt its turn.
class YatzyTutorialManager : public Behaviour {
    Q_OBJECT

public:
    /// True when the player goes on to the guided game, false when they quit or skip.
    static inline Event<bool> Completed;

    Yatzy::IntroSkipButtonType IntroSkipButtonType = Yatzy::IntroSkipButtonType::NONE;
    /// Raised by the roll button; each roll of the lesson listens to it in turn.
    Event<> RollClicked;

    // What the player does, in the order of the lesson
    Task<> OnPlayClicked();
    Task<> OnFirstRollClicked();
    Task<> OnSecondRollClicked();
    Task<> OnThirdRollClicked();
    /// Brings the board in, with no hint yet.
    Task<> StartGameboard();
    void OnDiceClicked(int diceIndex);
    void OnRollClicked();
    void OnCombinationClicked();
    void OnSubmitClicked();
    void OnNextClicked();
    static void OnContinueTutoClicked();
    static void OnQuitTutoClicked();

    /// The step of the lesson, which its hint tells; -1 before the first.
    [[nodiscard]] int localizationStep() const { return _localizationStep; }

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    TEMPLATE_REF(Yatzy::UI::YatzyPlayerGO, mainPlayer)
    TEMPLATE_REF(Yatzy::UI::YTZ_RollsLeft, rollsLeftGO)
    TEMPLATE_REF(Yatzy::UI::YatzyCombinationsManager, combinationManager)
    TEMPLATE_REF(Yatzy::UI::YTZ_PlayersPoints, playersPoints)
    TEMPLATE_REF(Yatzy::UI::YatzyTutorialUIController, uiController)

    void SetupGameboard();
    Task<> Roll();
    Task<> C_OnSubmitClicked();
    Task<> SubmitCategory(int categoryIndex);
    Task<> FakeSubmitCategory(int categoryIndex);

    /// Shows the step's hint and reports it.
    void setLocalizationStep(int step);
    void EnableRoll(bool interactable);
    void EnableAssign(bool interactable);
    void EnableDices(const std::vector<bool>& interactable);
    void HintDices(const std::vector<bool>& hint);
    void EnableCombinations(const std::vector<int>& rows);
    void HintCombination(int row);
    void HintRollbutton(bool hint);
    void HintAssignbutton(bool hint);
    /// Lets only the dice of `diceEnabled` be tapped, and marks them.
    void OfferEnabledDice();
    /// Shows the sheet and the total as they stand, with no tile to tap.
    void RefreshSheet(bool userRolled);

    YatzyGameData gm;
    /// The dice that may be tapped now: the fives to hold.
    std::vector<bool> diceEnabled{true, false, false, false, true};
    int _localizationStep = -1;
};

} // namespace Yatzy
