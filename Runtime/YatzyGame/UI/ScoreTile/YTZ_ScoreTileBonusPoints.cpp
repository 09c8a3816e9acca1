/*
 * Shows or hides the badge for extra points on a tile.
 */
#include "Runtime/YatzyGame/UI/ScoreTile/YTZ_ScoreTileBonusPoints.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/Label.h"
#include "Runtime/YatzyGame/UI/PlayerAppearance.h"

namespace Yatzy::UI {

void YTZ_ScoreTileBonusPoints::UpdateUI(int bonusPoints, bool isMainPlayer)
{
    node()->SetActive(bonusPoints != 0);
    // A hidden badge keeps its old colour and text, as both are set again before it next shows a
    // bonus. A bonus of 100 reads +100.
    if (bonusPoints == 0)
        return;
    backgroundCircle->SetColor(PlayerColor(isMainPlayer));
    txtBonusPoints->SetText('+' + QString::number(bonusPoints));
}

TEMPLATE_TYPE(YTZ_ScoreTileBonusPoints);

} // namespace Yatzy::UI

#include "moc_YTZ_ScoreTileBonusPoints.cpp"
