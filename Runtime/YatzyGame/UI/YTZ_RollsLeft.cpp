/*
 * Writes a player's remaining rolls or an undo countdown into the same label, so it shows
 * whichever was set last until the next call.
 */
#include "Runtime/YatzyGame/UI/YTZ_RollsLeft.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/Label.h"
#include "Runtime/YatzyGame/YatzyPlayer.h"

namespace Yatzy::UI {

void YTZ_RollsLeft::UpdateRollsLeft(const YatzyPlayer& player)
{
    txtRollsLeft->SetText(QString::number(player.StandardRollsLeft()));
}

void YTZ_RollsLeft::UndoIn(int seconds)
{
    txtRollsLeft->SetText(QString::number(seconds));
}

TEMPLATE_TYPE(YTZ_RollsLeft);

} // namespace Yatzy::UI

#include "moc_YTZ_RollsLeft.cpp"
