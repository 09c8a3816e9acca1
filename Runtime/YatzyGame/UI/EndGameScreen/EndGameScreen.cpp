/*
 * Plays the end of a game as one awaited sequence, from counting scores to enabling the buttons.
 * `Show` stores the result, `Init` puts each node into its starting state, and `PlayAnimation`
 * runs the stages in order, each waiting for the one before. The game's own earnings are only
 * displayed here, whereas the extra reward for a watched video is paid from this code. That reward
 * is shared between the screen and a running task, so that either the end of the presentation or
 * the app's quitting pays it.
 */
#include "Runtime/YatzyGame/UI/EndGameScreen/EndGameScreen.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Panel.h"
#include "Platform/Widgets/Particles.h"
#include "Runtime/Ads/AdController.h"
#include "Runtime/Animation/AnimationController.h"
#include "Runtime/CurrenciesStore/UI/FreeVCPopupBase.h"
#include "Runtime/Game/GameflowController.h"
#include "Runtime/Home/HomeController.h"
#include "Runtime/LevelAndExperience/UI/XPBarAnimator.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/Localization/LocalizationKeys.h"
#include "Runtime/Localization/LocalizedText.h"
#include "Runtime/Misc/Utilities/VorlaneUtilities.h"
#include "Runtime/Misc/VL_ColorSettings.h"
#include "Runtime/Online/OnlineMultiplayerController.h"
#include "Runtime/PlayerProfile/PlayerProfileController.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/Rewards/RewardController.h"
#include "Runtime/Rewards/UI/GenericRewardDisplay.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/YatzyGame/UI/EndGameScreen/EndGameScreenPlayerUI.h"
#include "Runtime/YatzyGame/UI/PlayerAppearance.h"
#include "Runtime/YatzyGame/YatzyGameData.h"

namespace Yatzy::UI {
namespace {

using Vorlane::UI::ModalManager;

constexpr double quickSeconds = 0.2;
constexpr double mediumSeconds = 0.4;
constexpr double slowSeconds = 1;
constexpr double longestCountSeconds = 2;
constexpr double defaultPromoProbability = 0.5;
constexpr int defaultPromoAmount = 2;

using EndGame::GameEarnings;

void Pay(Reward& owed)
{
    // Empties the owed reward before granting it, so a second call for the same object has nothing
    // left to pay.
    RewardController::GrantReward(std::exchange(owed, {}));
}

/// Belongs to the app, so that a player who leaves in the middle is still paid.
Task<> PresentAndPay(std::shared_ptr<Reward> owed, Task<> reveal)
{
    // If the reveal is cut short the animation is skipped, but the payment below still happens.
    // The task holds its own share of the reward, which therefore outlives the screen.
    if (co_await Settled(reveal))
        co_await Settled(Animations::AnimationController::PlayRewardAnimation(*owed, true));
    Pay(*owed);
}

void ShowOnlineOpponent(EndGameScreenPlayerUI& card)
{
    if (const auto& opponent = OnlineMultiplayer::OnlineMultiplayerController::OpponentProfile())
        card.InitWithLevel(opponent->Username, opponent->AvatarImageAddress(), opponent->Level);
    else
        card.InitWithLevel(OnlineOpponentName(), ABAddress("avatar", "Placeholder"), 1);
}

} // namespace

void EndGameScreen::OnApplicationQuit()
{
    // Pays a reward whose presentation is still running. One already paid is empty by now, and
    // without a watched video there is none.
    if (owedReward)
        Pay(*owedReward);
}

void EndGameScreen::OnCreated()
{
    gradient->SetGradient(gradient1, gradient2);
    extraRewardButton->Clicked.Subscribe(this, &EndGameScreen::OnExtraRewardButtonClicked);
    newGameButton->Clicked.Subscribe(this, &OnNewGameButtonClicked);
    homeButton->Clicked.Subscribe(this, &OnHomeButtonClicked);
    customizationButton->Clicked.Subscribe(this, &OnCustomizationButtonClicked);
    profileButton->Clicked.Subscribe(this, &OnProfileButtonClicked);
}

bool EndGameScreen::IsWon(const YatzyGameData& game)
{
    // The first test also protects the second: a game without an opponent may have no player at
    // index 1. With an opponent, 200 to 200 is not a win.
    return !HasOpponent(game.gamePlayType) ||
           game.gamePlayers.at(0).TotalPoints() > game.gamePlayers.at(1).TotalPoints();
}

Task<> EndGameScreen::Show(const YatzyGameData& game, GameEarnings earnedByGame, bool allowFreeDicePromo)
{
    gameplayType = game.gamePlayType;
    // Cleared first, so that showing the screen again does not append to the old scores.
    playerScores.clear();
    std::ranges::transform(game.gamePlayers, std::back_inserter(playerScores), &YatzyPlayer::TotalPoints);
    win = IsWon(game);
    earned = std::move(earnedByGame);
    // Reads the type, scores, result and earnings, so all of them must be set by now.
    Init();
    return PlayAnimation(allowFreeDicePromo);
}

void EndGameScreen::Init()
{
    InitCards();
    victoryRibbon->setOpacity(0);
    if (auto* ribbonTitle = victoryRibbon->GetComponentInChildren<Label>()) {
        ribbonTitle->SetOutlineColor(
            VL_ColorSettings(VL_Color::secondary, VL_ColorVariant::variant_100, VL_ColorShade::Lighter).GetColor());
    }
    // Starts at nothing, as `RevealOutcome` scales it up at its end.
    congratulateMessage->setScale(0);
    congratulateMessage->Set(win ? GM_Localization_Key::GM_Gameplay_EndGame_WinMessage
                                 : GM_Localization_Key::GM_Gameplay_EndGame_LoseMessage);
    txtFinalScore->SetText(HasOpponent(gameplayType) ? Format("{0} – {1}", playerScores.at(0), playerScores.at(1))
                                                     : QString::number(playerScores.at(0)));
    rewardDisplay->Init(earned.reward);
    xpBarContainer->setOpacity(0);
    // The bar starts from the values before the game, although the gain has already been kept, so
    // that it can be seen filling.
    xpBarAnimator->InitWithData(earned.xp.xpBefore, earned.xp.gain, earned.xp.levelBefore);

    // Hidden by scale and disabled until `RevealButtons` undoes both.
    for (Button* button : Buttons()) {
        button->setScale(0);
        button->setEnabled(false);
    }
    // Whether there is an extra reward to offer is decided when the buttons are revealed.
    extraRewardButton->SetActive(false);
    profileButton->SetActive(PlayerProfileController::IsPlayerProfileActive());
    node()->SetActive(true);
}

void EndGameScreen::InitCards()
{
    using enum VL_Localization_Key;
    EndGameScreenPlayerUI& first = *playerProfileUIs.at(0);
    EndGameScreenPlayerUI& second = *playerProfileUIs.at(1);
    const QString username = PlayerProfileController::Username();
    const ABAddress avatar = PlayerProfileController::AvatarImageAddress();

    // Sets up both cards for the kind of game; `playerScores` follows the same order, the main
    // player first.
    switch (gameplayType) {
    case GameplayType::GT_VsLocal:
        first.Init(LocalizationController::GetString(VL_Gameplay_Player1), avatar);
        second.Init(LocalizationController::GetString(VL_Gameplay_Player2), avatar);
        break;
    case GameplayType::GT_VsRobot:
        first.Init(username, avatar);
        second.Init(LocalizationController::GetString(VL_Gameplay_PlayerBot),
                    PlayerProfileController::AvatarBotAddress());
        break;
    case GameplayType::GT_FakeOnline:
        // The level from which the bar fills.
        first.InitWithLevel(username, avatar, earned.xp.levelBefore);
        ShowOnlineOpponent(second);
        break;
    case GameplayType::GT_Solo:
    case GameplayType::GT_Solo_Double:
        first.Init(username, avatar);
        // Nobody to compare with, so the second card and the sign between the cards go.
        second.node()->SetActive(false);
        vsIcon->SetActive(false);
        break;
    }
}

std::vector<Button*> EndGameScreen::Buttons() const
{
    // Hiding, popping up and enabling all go through this list; a button left out would miss all
    // three.
    return {extraRewardButton, newGameButton, homeButton, customizationButton, profileButton};
}

// The order matters: the earnings are shown before any offer or advertisement, and the buttons
// come last, so the player cannot leave the sequence through them halfway.
Task<> EndGameScreen::PlayAnimation(bool allowFreeDicePromo)
{
    co_await RevealOutcome();
    co_await GrantReward();
    // Without granted experience the bar stays invisible.
    if (earned.xpGranted)
        co_await GrantXP();
    if (allowFreeDicePromo)
        co_await OfferFreeDice();
    co_await Ads::AdController::RequestInterstitial(Ads::InterstitialPlacement::N_I5);
    co_await RevealButtons(mediumSeconds);
}

Task<> EndGameScreen::RevealOutcome()
{
    // Cards fade in while the scores count, and the next stage waits for the slower of the two.
    co_await WhenAll(RevealPlayers(quickSeconds), AnimateScoreTexts(longestCountSeconds));
    co_await HighlightPlayer(slowSeconds, slowSeconds, mediumSeconds);
    // Not awaited: the score fades while the reward appears.
    playerProfileUIs.at(highlightedPlayerIndex())->HideScore(quickSeconds).Forget();
    co_await RevealReward();
    co_await Tween::Scale(congratulateMessage, 1, quickSeconds).Ease(Ease::OutExpo);
}

Task<> EndGameScreen::RevealPlayers(double duration)
{
    std::vector<Task<>> fades;
    // One card per score, so a solo game leaves the second card alone.
    for (EndGameScreenPlayerUI* card : playerProfileUIs.first(std::ssize(playerScores)))
        fades.push_back(card->Show(duration));
    return WhenAll(fades);
}

Task<> EndGameScreen::AnimateScoreTexts(double maxDuration)
{
    // Raises the speed when the best score would take too long. At 120 points per second 300
    // points need 2.5 s, so the speed becomes 150 and the count lasts 2 s. There must be at least
    // one score.
    if (const int best = std::ranges::max(playerScores); best / playerScoreSpeed > maxDuration)
        playerScoreSpeed = RoundToInt(best / maxDuration);

    std::vector<Task<>> counts;
    // Both scores count at the same speed, so the lower one stops first.
    for (int seat = 0; const int score : playerScores)
        counts.push_back(playerProfileUIs.at(seat++)->AnimateScoreText(score, playerScoreSpeed));
    return WhenAll(counts);
}

Task<> EndGameScreen::HighlightPlayer(double highlightDuration, double winExtraDuration, double winCleanupDuration)
{
    // With two cards, 1 minus the index picks the other one.
    playerProfileUIs.at(1 - highlightedPlayerIndex())->Hide(highlightDuration).Forget();
    Tween::Alpha(vsIcon, 0, highlightDuration);
    playerProfileUIs.at(highlightedPlayerIndex())->Highlight(winnerUIAnchor, highlightDuration).Forget();
    if (win)
        std::ranges::for_each(winAnimationParticles, &Particles::Play);
    // The moves above run side by side for this same time, so one wait covers them. A lost game
    // ends here after 1 s; a won one goes on with the ribbon and takes 3.4 s in all.
    co_await WaitSeconds(highlightDuration);
    if (!win)
        co_return;

    constexpr double ribbonLift = 10;
    // Not awaited, because the fade below has the same duration.
    Tween::MoveY(victoryRibbon, victoryRibbon->AnchoredPositionOver(winnerUIAnchor).y() + ribbonLift, winExtraDuration);
    co_await Tween::Alpha(victoryRibbon, 1, winExtraDuration);
    co_await WaitSeconds(slowSeconds);
    co_await Tween::Alpha(victoryRibbon, 0, winCleanupDuration);
}

Task<> EndGameScreen::RevealReward()
{
    return rewardDisplay->Reveal();
}

Task<> EndGameScreen::GrantReward()
{
    // Only shows the reward. What was held back as unshown is released afterwards, so it does not
    // appear ahead of the animation.
    co_await Animations::AnimationController::PlayRewardAnimation(earned.reward, true);
    if (earned.rewardUnshown)
        earned.rewardUnshown->Release();
}

Task<> EndGameScreen::GrantXP()
{
    co_await Tween::Alpha(xpBarContainer, 1, mediumSeconds);
    // The bar finishes filling before a new level is celebrated.
    co_await xpBarAnimator->AnimateXPGain();
    // One celebration for all the levels crossed, which were paid with the game.
    if (earned.xp.levelAfter > earned.xp.levelBefore)
        co_await Animations::AnimationController::PlayLevelUpAnimation(earned.xp.levelAfter, earned.xp.levelReward, {});
    // Comes after the celebration, and also when no level was gained.
    if (earned.levelRewardUnshown)
        earned.levelRewardUnshown->Release();
}

Task<> EndGameScreen::OfferFreeDice()
{
    using enum RCGameKeys;
    const double freeDicePromoProbability =
        RemoteConfigController::GetRCValueForGeneric(RCG_ENDGAME_FREEDICE_PROMO_PROBABILITY, defaultPromoProbability);
    const int freeDicePromoAmount =
        RemoteConfigController::GetRCValueForGeneric(RCG_ENDGAME_FREEDICE_PROMO_AMOUNT, defaultPromoAmount);
    // The share becomes a percentage: the default 0.5 is passed as 50.
    if (!VorlaneUtilities::CheckProbability(freeDicePromoProbability * 100))
        co_return;
    // No popup means nothing to wait for, and the sequence simply goes on.
    if (auto* offer =
            ModalManager::RequestFreeVCPopup(Currencies::VirtualCurrencyType::EXTRA_ROLL, freeDicePromoAmount))
        co_await Settled(offer->WaitUntilHidden());
}

Task<> EndGameScreen::RevealButtons(double duration)
{
    // Needs both a reward from this game and a configured extra one. Otherwise the button stays
    // inactive, even though the loops below still scale and enable it.
    extraRewardButton->SetActive(!earned.reward.Currencies.empty() &&
                                 !GameEarnings::CurrentGameReward().ExtraReward.Currencies.empty());

    std::vector<Task<>> pops;
    for (Button* button : Buttons())
        pops.push_back(Tween::Scale(button, 1, duration).Ease(Ease::OutBack).AsTask());
    co_await WhenAll(pops);
    // No sooner, so that whoever awaits the screen has wound the game up before the player can leave.
    for (Button* button : Buttons())
        button->setEnabled(true);
}

Task<> EndGameScreen::OnExtraRewardButtonClicked()
{
    // Blocks a second tap while the video is requested. A watched video removes the button for
    // good; otherwise it can be tried again.
    extraRewardButton->SetInteractable(false);
    if (co_await Ads::AdController::RequestRewardedVideo("bonus", "bonus", Ads::RewardedPlacement::N_RW3)) {
        extraRewardButton->SetActive(false);
        co_await GrantExtraReward();
    } else {
        extraRewardButton->SetInteractable(true);
    }
}

Task<> EndGameScreen::GrantExtraReward()
{
    const Reward reward = GameEarnings::CurrentGameReward().ExtraReward;
    // Stored before the presentation starts, so quitting during it still pays. The screen and the
    // task share one object, and whichever pays first empties it for the other.
    owedReward = std::make_shared<Reward>(reward);
    return PresentAndPay(owedReward, rewardDisplay->Append(reward));
}

void EndGameScreen::OnNewGameButtonClicked()
{
    GameflowController::StartOrContinueGame(ContinuePolicy::FORCE_NEW_GAME, GameflowController::anyMode);
}

void EndGameScreen::OnHomeButtonClicked()
{
    // The action may be empty, in which case the tap does nothing.
    if (const auto backToHome = Home::HomeController::BackToHomeAction())
        backToHome();
}

void EndGameScreen::OnCustomizationButtonClicked()
{
    ModalManager::RequestCustomizationPrompt();
}

void EndGameScreen::OnProfileButtonClicked()
{
    // Nothing here depends on the modal's end, so its task is not awaited.
    ModalManager::RequestPlayerProfileModal().Forget();
}

TEMPLATE_TYPE(EndGameScreen);

} // namespace Yatzy::UI

#include "moc_EndGameScreen.cpp"
