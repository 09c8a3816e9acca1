/*
 * Keeps what ties a tile to the sheet, for the concrete tiles to build on.
 */
#include "Runtime/YatzyGame/UI/ScoreTile/YTZ_ScoreTileAbstract.h"

#include "Runtime/YatzyGame/YatzyPlayer.h"

namespace Yatzy::UI {

// Row and player are kept as plain pointers, so both must outlive the tile. The object name for
// the main player's category 3 is tile-0-3.
void YTZ_ScoreTileAbstract::Setup(YatzyCombination& row, const YatzyPlayer& player, int categoryIndex)
{
    associatedYatzyCombination = &row;
    associatedPlayer = &player;
    associatedCategoryIndex = categoryIndex;
    node()->setObjectName(QString("tile-%1-%2").arg(player.isMainPlayer() ? 0 : 1).arg(categoryIndex));
}

// Valid only after Setup, as the player is null until then.
const YatzyWinCategory& YTZ_ScoreTileAbstract::winCategoryRef() const
{
    return associatedPlayer->Category(associatedCategoryIndex);
}

} // namespace Yatzy::UI

#include "moc_YTZ_ScoreTileAbstract.cpp"
