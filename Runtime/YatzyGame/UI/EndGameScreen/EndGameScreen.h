#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Runtime/EndGame/GameEarnings.h"
#include "Runtime/YatzyGame/GameplayType.h"
#include "Runtime/YatzyGame/UI/BoardTypes.h"

#include <QColor>

#include <memory>

namespace Vorlane {
class GenericRewardDisplay;
class XPBarAnimator;
struct Reward;
} // namespace Vorlane

namespace Yatzy::UI {

class EndGameScreenPlayerUI;

/// The results of a finished game, over the board.
class EndGameScreen : public Behaviour {
    Q_OBJECT

public:
    /// Counts the scores up, honours the winner and shows what the game earned, which has been kept already. Ends when
    /// the buttons are there.
    Task<> Show(const YatzyGameData& game, EndGame::GameEarnings earned, bool allowFreeDicePromo);
    /// Whether the screen shows the game as won: a tie is a loss, and a game without an opponent is always won.
    [[nodiscard]] static bool IsWon(const YatzyGameData& game);

protected:
    void OnCreated() override;
    void OnApplicationQuit() override;

private:
    /// The background, and its two colours.
    TEMPLATE_REF(Panel, gradient)
    TEMPLATE_VALUE(QColor, gradient1)
    TEMPLATE_VALUE(QColor, gradient2)
    TEMPLATE_REF(Node, vsIcon)
    /// The main player's card first.
    TEMPLATE_REFS(EndGameScreenPlayerUI, playerProfileUIs)
    /// Points per second.
    TEMPLATE_VALUE(double, playerScoreSpeed, 120)
    TEMPLATE_REF(Node, winnerUIAnchor)
    TEMPLATE_REFS(Particles, winAnimationParticles)
    TEMPLATE_REF(Node, victoryRibbon)
    TEMPLATE_REF(LocalizedText, congratulateMessage)
    /// Keeps the result in view once the cards have gone.
    TEMPLATE_REF(Label, txtFinalScore)
    TEMPLATE_REF(GenericRewardDisplay, rewardDisplay)
    TEMPLATE_REF(Node, xpBarContainer)
    TEMPLATE_REF(XPBarAnimator, xpBarAnimator)
    TEMPLATE_REF(Button, extraRewardButton)
    TEMPLATE_REF(Button, newGameButton)
    TEMPLATE_REF(Button, homeButton)
    TEMPLATE_REF(Button, customizationButton)
    TEMPLATE_REF(Button, profileButton)

    void Init();
    void InitCards();
    std::vector<Button*> Buttons() const;
    /// Only a local second player's card can take the podium; against the robot it is the player's, win or lose.
    int highlightedPlayerIndex() const { return gameplayType == GameplayType::GT_VsLocal && !win ? 1 : 0; }

    Task<> PlayAnimation(bool allowFreeDicePromo);
    Task<> RevealOutcome();
    Task<> RevealPlayers(double duration);
    Task<> AnimateScoreTexts(double maxDuration);
    Task<> HighlightPlayer(double highlightDuration, double winExtraDuration, double winCleanupDuration);
    Task<> RevealReward();
    /// These two show what the game earned, as the screen goes on from the old values to the new ones.
    Task<> GrantReward();
    Task<> GrantXP();
    Task<> OfferFreeDice();
    Task<> RevealButtons(double duration);

    Task<> OnExtraRewardButtonClicked();
    Task<> GrantExtraReward();
    static void OnNewGameButtonClicked();
    static void OnHomeButtonClicked();
    static void OnCustomizationButtonClicked();
    static void OnProfileButtonClicked();

    GameplayType gameplayType = GameplayType::GT_Solo;
    std::vector<int> playerScores;
    /// A tie is a loss.
    bool win = false;
    EndGame::GameEarnings earned;
    /// The extra reward of a watched video while it is still being shown; empty once it is paid.
    std::shared_ptr<Reward> owedReward;
};

} // namespace Yatzy::UI
