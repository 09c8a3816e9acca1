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

    // What the player does, in the order of the lesson
    Task<> OnPlayClicked();
    Task<> OnFirstRollClicked();
    /// Brings the board in, with no hint yet.
    Task<> StartGameboard();
    void OnDiceClicked(int diceIndex);
    void OnRollClicked();
    void OnCombinationClicked();
    Task<> OnSubmitClicked();
    void OnNextClicked();
    static void OnContinueTutoClicked();
    static void OnQuitTutoClicked();

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    enum class Step { DiceSelect1, RollAgain, DiceSelect2, RollLast, CombinationSelect, Assign, GameEnd };

    TEMPLATE_REF(Yatzy::UI::YatzyPlayerGO, mainPlayer)
    TEMPLATE_REF(Yatzy::UI::YTZ_RollsLeft, rollsLeftGO)
    TEMPLATE_REF(Yatzy::UI::YatzyCombinationsManager, combinationManager)
    TEMPLATE_REF(Yatzy::UI::YTZ_PlayersPoints, playersPoints)
    TEMPLATE_REF(Yatzy::UI::YatzyTutorialUIController, uiController)

    void SetupGameboard();
    Task<> OnSecondRollClicked();
    Task<> OnThirdRollClicked();
    Task<> Roll();
    Task<> SubmitCategory(int categoryIndex);
    Task<> FakeSubmitCategory(int categoryIndex);

    void SetStep(Step next);
    /// Marks these dice, and lets only them be tapped.
    void AskToHold(DiceIndexes dice);
    /// Shows the sheet and the total as they stand, with no tile to tap.
    void RefreshSheet(bool userRolled);

    YatzyGameData gm;
    Step step = Step::DiceSelect1;
    DiceIndexes diceToHold;
};

} // namespace Yatzy
