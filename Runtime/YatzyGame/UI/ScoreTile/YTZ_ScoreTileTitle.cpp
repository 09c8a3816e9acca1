/*
 * Gives one title its text and colour, then brightens or dims it by whose turn it is.
 */
#include "Runtime/YatzyGame/UI/ScoreTile/YTZ_ScoreTileTitle.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Localization/LocalizedText.h"

namespace Yatzy::UI {

void YTZ_ScoreTileTitle::Setup(const QColor& color, bool ofMainPlayer, const LocalizationKeyGroup& title)
{
    fontColor = color;
    associatedToMainPlayer = ofMainPlayer;
    txtTitle->SetColor(color);
    txtTitle->Set(title);
}

void YTZ_ScoreTileTitle::UpdateHighlight(bool mainPlayerActive)
{
    constexpr double activeAlpha = 0.8;
    constexpr double waitingAlpha = 0.4;
    // The factor is applied to the alpha from Setup, so repeated calls do not add up: a colour of
    // alpha 0.5 gets 0.4 on its own side's turn and 0.2 otherwise.
    txtTitle->SetColorAlpha(fontColor.alphaF() *
                            (mainPlayerActive == associatedToMainPlayer ? activeAlpha : waitingAlpha));
}

TEMPLATE_TYPE(YTZ_ScoreTileTitle);

} // namespace Yatzy::UI

#include "moc_YTZ_ScoreTileTitle.cpp"
