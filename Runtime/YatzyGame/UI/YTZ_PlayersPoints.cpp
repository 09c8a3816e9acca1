/*
 * Shows the players' totals and marks the side on turn by its light and text colour. Resetting or
 * updating a total ends in HighlightPlayers, which lights one side and dims the other, or dims
 * both in the fake online type. Reset comes first, because it stores the type on which that choice
 * depends.
 */
#include "Runtime/YatzyGame/UI/YTZ_PlayersPoints.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Widgets/Label.h"
#include "Runtime/Misc/ColorPalette.h"
#include "Runtime/YatzyGame/UI/PlayerAppearance.h"
#include "Runtime/YatzyGame/YatzyGameData.h"

namespace Yatzy::UI {

void YTZ_PlayersPoints::Reset(GameplayType type)
{
    gameType = type;
    p1ScoreTxt->SetText("0");
    p2ScoreTxt->SetText(HasOpponent(type) ? "0" : "");
    p2ScoreParent->SetActive(HasOpponent(type));
    HighlightPlayers(true);
}

void YTZ_PlayersPoints::UpdatePlayerTotalPoints(const YatzyPlayer& player, const YatzyPlayer& activePlayer)
{
    (player.isMainPlayer() ? p1ScoreTxt : p2ScoreTxt)->SetText(QString::number(player.TotalPoints()));
    HighlightPlayers(activePlayer.isMainPlayer());
}

void YTZ_PlayersPoints::UpdateAllPlayerTotalPoints(const YatzyGameData& game)
{
    // The active player is the same in each round, so the highlight does not depend on who comes
    // last.
    for (const YatzyPlayer& player : game.gamePlayers)
        UpdatePlayerTotalPoints(player, game.activePlayer());
}

void YTZ_PlayersPoints::HighlightPlayers(bool highlightMainPlayer)
{
    const bool showsTurn = gameType != GameplayType::GT_FakeOnline;
    HighlightPlayer(true, showsTurn && highlightMainPlayer);
    HighlightPlayer(false, showsTurn && !highlightMainPlayer);
}

void YTZ_PlayersPoints::HighlightPlayer(bool main, bool highlight)
{
    Node* light = main ? p1ScoreHighlight : p2ScoreHighlight;
    Label* total = main ? p1ScoreTxt : p2ScoreTxt;
    const QColor color = highlight ? ColorPalette::instance().GetColor(VL_Color::ktrWhite) : PlayerColor(main);

    // Running animations are cancelled first, so a quick change of turn does not leave two of them
    // pulling at one node; the text then starts from the colour it has now.
    Tween::CancelAll(light);
    Tween::Alpha(light, highlight ? 1 : 0, animDuration);
    Tween::CancelAll(total);
    Tween::Color(total, total->Color(), color, animDuration, std::bind_front(&Label::SetColor, total));
}

TEMPLATE_TYPE(YTZ_PlayersPoints);

} // namespace Yatzy::UI

#include "moc_YTZ_PlayersPoints.cpp"
