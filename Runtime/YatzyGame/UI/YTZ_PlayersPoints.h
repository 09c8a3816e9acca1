#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Runtime/YatzyGame/GameplayType.h"
#include "Runtime/YatzyGame/UI/BoardTypes.h"

namespace Yatzy::UI {

/// The players' totals, with the side that is on turn lit up.
class YTZ_PlayersPoints : public Behaviour {
    Q_OBJECT

public:
    void Reset(GameplayType type);
    void UpdatePlayerTotalPoints(const YatzyPlayer& player, const YatzyPlayer& activePlayer);
    void UpdateAllPlayerTotalPoints(const YatzyGameData& game);
    /// Online, neither side is lit.
    void HighlightPlayers(bool highlightMainPlayer);
    void HighlightPlayer(bool main, bool highlight);

private:
    TEMPLATE_REF(Node, p1ScoreHighlight)
    TEMPLATE_REF(Label, p1ScoreTxt)
    TEMPLATE_REF(Node, p2ScoreParent)
    TEMPLATE_REF(Node, p2ScoreHighlight)
    TEMPLATE_REF(Label, p2ScoreTxt)
    TEMPLATE_VALUE(double, animDuration, 0.2)

    GameplayType gameType = GameplayType::GT_Solo;
};

} // namespace Yatzy::UI
