/*
 * Walks a new player through one complete turn and then fills in the rest of the sheet unaided.
 * The dice come from preset rolls handed to the game data, so the steps can count on which dice
 * show a five. Control passes from one press to the next: a handler plays its roll or submission,
 * shows the hint for the new step and enables what the player needs next. The game data `gm`, the
 * list `diceEnabled` and the step number carry the state between presses, and `RollClicked` has
 * its listener swapped as the rolls go by.
 */
#include "Runtime/YatzyGame/YatzyTutorialManager.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Runtime/YatzyGame/ConfiguredRuleSettings.h"
#include "Runtime/YatzyGame/UI/Combinations/YatzyCombinationsManager.h"
#include "Runtime/YatzyGame/UI/Die/YatzyDiceGO.h"
#include "Runtime/YatzyGame/UI/Tutorial/YatzyTutorialUIController.h"
#include "Runtime/YatzyGame/UI/YTZ_PlayersPoints.h"
#include "Runtime/YatzyGame/UI/YTZ_RollsLeft.h"
#include "Runtime/YatzyGame/UI/YatzyPlayerGO.h"

namespace Yatzy {
namespace {

using enum GM_Analytics_Event;

// A step without an event shows its hint and reports nothing, as the one for the last roll does.
struct StepCue {
    const char* hintKey;
    std::optional<GM_Analytics_Event> event;
};

/// In the order of `YatzyTutorialManager::Step`.
constexpr std::array<StepCue, 7> localizedOnboardingSteps{{
    {"GM_Onboarding_DiceSelect1", Tutorial_dice_select},
    {"GM_Onboarding_RollAgain", Tutorial_max_3rolls},
    {"GM_Onboarding_DiceSelect2", Tutorial_combinaison},
    {"GM_Onboarding_RollLast", std::nullopt},
    {"GM_Onboarding_CombinationSelect", Tutorial_grid_select},
    {"GM_Onboarding_Assign", Tutorial_assign},
    {"GM_Onboarding_GameEnd", Tutorial_end_of_game},
}};

// A held die must show the same face in the following rolls. Dice 0 and 4 are fives from the first
// roll on, and die 3 joins them in the second, so the turn ends on three fives, worth 15.
// `diceEnabled` and `OnSecondRollClicked` name these positions, so they must change together with
// the faces.
constexpr std::array<FacePlan, 3> taughtRolls{{{5, 1, 2, 6, 5}, {5, 3, 1, 5, 5}, {5, 4, 2, 5, 5}}};
constexpr int taughtRow = CategoryIndexOf(YatzyWinCategoryType::FIVES);

/// One for each of the other rows. With the taught fives, the numbers make exactly the 63 that earn the bonus.
constexpr std::array<FacePlan, playableCategoriesPerGrid - 1> automaticHands{{
    {1, 1, 1, 2, 3}, // Ones
    {2, 2, 2, 3, 4}, // Twos
    {3, 3, 3, 5, 1}, // Threes
    {4, 4, 4, 1, 2}, // Fours
    {6, 6, 6, 1, 2}, // Sixes
    {5, 5, 5, 4, 1}, // Three of a kind
    {4, 4, 4, 4, 1}, // Four of a kind
    {3, 3, 3, 1, 1}, // Full house
    {1, 2, 3, 4, 1}, // Small straight
    {1, 2, 3, 4, 5}, // Large straight
    {1, 2, 3, 3, 2}, // Yatzy, missed
    {5, 5, 5, 5, 4}, // Chance
}};
constexpr double secondsPerAutomaticRow = 0.2;

// The game uses up one round of presets per turn. The taught round therefore comes first with its
// three rolls, followed by one single-roll round for each automatic hand. Hands meet their rows by
// order alone, so `automaticHands` has to follow the order in which `OpenCategoryIndexes` lists
// the rows left after the fives.
GamePresetRolls GetPresetRolls()
{
    RoundPresetRolls taughtRound(true);
    for (const FacePlan& roll : taughtRolls)
        taughtRound.AddPresetRoll(roll);

    GamePresetRolls presets;
    presets.AddRoundPresetRolls(taughtRound);
    for (const FacePlan& hand : automaticHands)
        presets.AddRoundPresetRolls(RoundPresetRolls(true).AddPresetRoll(hand));
    return presets;
}

/// Configured by name or by number.
IntroSkipButtonType ConfiguredSkipType()
{
    const QString text = RemoteConfigController::GetRCValueStr(RCGameKeys::RCG_TUTORIAL_GAMEPLAY_INTRO_SKIP_TYPE);
    // Text that is no number counts as 0 here. The cast may give a value outside the enum, which
    // is why `IsDefined` is asked before it is used; a name that parses wins over the number.
    const auto numbered = static_cast<IntroSkipButtonType>(ParseDecimalInt(text).value_or(0));
    return ParseEnum<IntroSkipButtonType>(text).value_or(IsDefined(numbered) ? numbered : IntroSkipButtonType::NONE);
}

void ReportScreen(GM_Analytics_Event event, const QString& screen)
{
    AnalyticsController::SendGameEvent(event);
    UserData::userStats().RegisterScreenDisplay(screen);
}

} // namespace

TEMPLATE_TYPE(YatzyTutorialManager);

void YatzyTutorialManager::OnCreated()
{
    IntroSkipButtonType = ConfiguredSkipType();
    uiController->HideGameCanvas();
}

void YatzyTutorialManager::OnStart()
{
    uiController->SetManager(this);
    SetupGameboard();
    ReportScreen(Screen_view_tutorial_home, "GAME_TUTORIAL_INTRO");
}

// Needs to run before any roll, since it creates the game and connects the dice and the tiles to
// it. Everything starts disabled, and the steps enable what they need.
void YatzyTutorialManager::SetupGameboard()
{
    const YatzyRuleSettings settings = ConfiguredRuleSettings();
    gm = YatzyGameData(nullptr, /*jockerRule=*/false, /*extraYatzyBonus=*/false, settings, GetPresetRolls());
    // No extra rolls, so the turn has just the three that are scripted.
    YatzyPlayer& player =
        gm.AddPlayer({PlayerNames::MainPlayer, false, settings, dicePerHand, /*extraRollLimitPerTurnOverride=*/0});
    gm.StartGame(0);

    mainPlayer->SetupPlayer(player);
    for (UI::YatzyDiceGO* die : mainPlayer->dices)
        die->Clicked.Subscribe(this, &YatzyTutorialManager::OnDiceClicked);
    // The callback can ignore which tile was tapped, because only the taught row is ever enabled;
    // the submission later asks the combination manager for the row.
    combinationManager->CreateCombinationObjects(gm, [this](const YatzyPlayer&, int) { OnCombinationClicked(); });
    playersPoints->Reset(GameplayType::GT_Solo);
    RefreshSheet(false);
    EnableRoll(false);
    EnableAssign(false);
    // Passes a fresh list and leaves `diceEnabled` alone, which still holds dice 0 and 4 for the
    // offer after the first roll.
    EnableDices(std::vector<bool>(dicePerHand, false));
    HintDices(std::vector<bool>(dicePerHand, false));
}

Task<> YatzyTutorialManager::OnPlayClicked()
{
    co_await uiController->FadeIntroPlayToGoalScreen();
    AnalyticsController::SendGameEvent(Tutorial_start);
    ReportScreen(Screen_view_tutorial_goal, "GAME_TUTORIAL_GOAL");
}

Task<> YatzyTutorialManager::OnFirstRollClicked()
{
    AnalyticsController::SendGameEvent(Click_roll);
    co_await uiController->HideTutorialScreens();
    co_await StartGameboard();
    ReportScreen(Screen_view_tutorial_gameboard, "GAME_TUTORIAL_GAMEBOARD");

    co_await Roll();
    setLocalizationStep(0);
    OfferEnabledDice();
    // Subscribed only once the first roll has been shown, so that the next press of the roll
    // button leads to the second.
    RollClicked.Subscribe(this, [this] { OnSecondRollClicked().Forget(); });
    uiController->RevealAssignButton();
}

Task<> YatzyTutorialManager::StartGameboard()
{
    uiController->SetHint({});
    co_await uiController->FadeInGameCanvases();
}

// Crosses the tapped die off the list, and the last one opens the roll button. After the first
// roll, tapping die 0 leaves die 4 and nothing else changes; tapping die 4 then moves step 0 to
// step 1. After the second roll die 3 is alone, so one tap moves step 2 to step 3. It relies on
// disabled dice raising no click, as a tap with an empty list would advance the step again.
void YatzyTutorialManager::OnDiceClicked(int diceIndex)
{
    diceEnabled.at(diceIndex) = false;
    OfferEnabledDice();
    if (std::ranges::none_of(diceEnabled, std::identity{})) {
        EnableRoll(true);
        HintRollbutton(true);
        setLocalizationStep(localizationStep() + 1);
    }
}

void YatzyTutorialManager::OnRollClicked()
{
    // A roll takes one press: the button waits for the next step to offer it again.
    EnableRoll(false);
    HintRollbutton(false);
    RollClicked.Raise();
}

Task<> YatzyTutorialManager::OnSecondRollClicked()
{
    // The swap comes before the first wait, so the next press finds the third roll's handler.
    // Without the clearing, both handlers would answer it.
    RollClicked.Clear();
    RollClicked.Subscribe(this, [this] { OnThirdRollClicked().Forget(); });
    co_await Roll();
    setLocalizationStep(2);
    // The taps before this roll have set all entries to false, so die 3, the new five, is the only
    // one offered.
    diceEnabled.at(3) = true;
    OfferEnabledDice();
    EnableRoll(false);
    HintRollbutton(false);
}

Task<> YatzyTutorialManager::OnThirdRollClicked()
{
    RollClicked.Clear();
    co_await Roll();
    setLocalizationStep(4);
    diceEnabled.assign(dicePerHand, false);
    OfferEnabledDice();
    EnableRoll(false);
    HintRollbutton(false);
    // Has to follow `Roll`, whose sheet refresh disables all the tiles.
    EnableCombinations({taughtRow});
    HintCombination(taughtRow);
}

// The game data takes the roll first, then the dice show it. The rolls left and the possible
// scores are updated after the reveal, so they don't give the result away early.
Task<> YatzyTutorialManager::Roll()
{
    gm.UserActionCompleted(YatzyActionType::Roll);
    co_await NextFrame();
    co_await mainPlayer->RevealHand(true);
    rollsLeftGO->UpdateRollsLeft(gm.mainPlayer());
    RefreshSheet(true);
}

void YatzyTutorialManager::OnCombinationClicked()
{
    RefreshSheet(false);
    EnableAssign(true);
    HintAssignbutton(false);
    setLocalizationStep(5);
}

void YatzyTutorialManager::OnSubmitClicked()
{
    C_OnSubmitClicked().Forget();
}

Task<> YatzyTutorialManager::C_OnSubmitClicked()
{
    // Disabled before the first wait, so a second press can't submit again while the hand is on
    // its way to the sheet.
    EnableAssign(false);
    HintAssignbutton(false);
    co_await SubmitCategory(combinationManager->lastCategoryIndexClicked);
    setLocalizationStep(6);
    uiController->HideDiceArea();

    // The list is taken once, after the fives are filled, because each submission shortens the
    // open rows. Twelve rows at 0.2 seconds take about 2.4 seconds, and only then does the next
    // button work.
    for (const std::vector<int> rows = gm.mainPlayer().OpenCategoryIndexes(); const int row : rows)
        co_await FakeSubmitCategory(row);
    uiController->EnableNextButton();
}

Task<> YatzyTutorialManager::SubmitCategory(int categoryIndex)
{
    gm.SubmitCategory(categoryIndex);
    co_await mainPlayer->SubmitHand(combinationManager->GetScoreTile(categoryIndex, gm.gamePlayType, gm.mainPlayer()));
    RefreshSheet(false);
}

Task<> YatzyTutorialManager::FakeSubmitCategory(int categoryIndex)
{
    // Closes the round before, which for the first automatic row is the taught one, so that the
    // roll below draws the next preset hand. One roll per round is enough, as each of these hands
    // is a single preset.
    gm.OnFullRoundCompleted();
    gm.UserActionCompleted(YatzyActionType::Roll);
    gm.SubmitCategory(categoryIndex);
    RefreshSheet(false);
    co_await WaitSeconds(secondsPerAutomaticRow);
}

void YatzyTutorialManager::OnNextClicked()
{
    uiController->RevealScoreScreens(gm.mainPlayer().TotalPoints());
    uiController->SetHint({});
    ReportScreen(Tutorial_score, "GAME_TUTORIAL_SCORE");
}

// Uses no member, like `OnQuitTutoClicked`, so the report after the event doesn't depend on a
// manager that a listener may have removed.
void YatzyTutorialManager::OnContinueTutoClicked()
{
    Completed.Raise(true);
    AnalyticsController::SendGameEvent(Tutorial_continue);
}

void YatzyTutorialManager::OnQuitTutoClicked()
{
    Completed.Raise(false);
    AnalyticsController::SendGameEvent(Tutorial_skip);
}

void YatzyTutorialManager::setLocalizationStep(int step)
{
    _localizationStep = step;
    // `at` throws for a step outside 0 to 6; a negative one turns into a huge index and is caught
    // too.
    const auto& [hintKey, event] = localizedOnboardingSteps.at(static_cast<std::size_t>(step));
    uiController->SetHint(hintKey);
    if (event)
        AnalyticsController::SendGameEvent(*event);
}

void YatzyTutorialManager::EnableRoll(bool interactable)
{
    uiController->EnableRollButton(interactable);
}

void YatzyTutorialManager::EnableAssign(bool interactable)
{
    uiController->EnableAssignButton(interactable);
}

void YatzyTutorialManager::EnableDices(const std::vector<bool>& interactable)
{
    mainPlayer->EnableDices(interactable);
}

void YatzyTutorialManager::HintDices(const std::vector<bool>& hint)
{
    mainPlayer->HintDices(hint);
}

void YatzyTutorialManager::EnableCombinations(const std::vector<int>& rows)
{
    combinationManager->EnableCombinations(rows);
}

void YatzyTutorialManager::HintCombination(int row)
{
    combinationManager->HintSubmitCategoryIndex(gm.mainPlayer(), row);
}

void YatzyTutorialManager::HintRollbutton(bool hint)
{
    uiController->HintRollbutton(hint);
}

void YatzyTutorialManager::HintAssignbutton(bool hint)
{
    uiController->HintAssignButton(hint);
}

void YatzyTutorialManager::OfferEnabledDice()
{
    EnableDices(diceEnabled);
    HintDices(diceEnabled);
}

// Callers that want a tile to be tappable must enable it after this call, which ends with none
// enabled. The update of the tiles is started but not waited for.
void YatzyTutorialManager::RefreshSheet(bool userRolled)
{
    combinationManager->UpdateCombinations(gm.mainPlayer(), userRolled).Forget();
    combinationManager->EnableCombinations({});
    playersPoints->UpdateAllPlayerTotalPoints(gm);
}

} // namespace Yatzy

#include "moc_YatzyTutorialManager.cpp"
