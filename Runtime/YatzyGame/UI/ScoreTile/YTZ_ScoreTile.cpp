/*
 * Draws one fillable box of the score sheet and passes its clicks on. Setup ties the tile to its
 * row, player and category and must come before Reset, which already uses the player and the
 * colour settings. From then on UpdateScoreTile redraws the tile from the category and the given
 * SheetState. A click changes nothing here by itself: it goes to the row's Choose.
 */
#include "Runtime/YatzyGame/UI/ScoreTile/YTZ_ScoreTile.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Panel.h"
#include "Runtime/YatzyGame/UI/Combinations/YatzyCombination.h"
#include "Runtime/YatzyGame/UI/Combinations/YatzyCombinationsManager.h"
#include "Runtime/YatzyGame/UI/PlayerAppearance.h"
#include "Runtime/YatzyGame/UI/ScoreTile/PlayerTileSettings.h"
#include "Runtime/YatzyGame/UI/ScoreTile/YTZ_ScoreTileBonusPoints.h"
#include "Runtime/YatzyGame/YatzyPlayer.h"

namespace Yatzy::UI {
namespace {

constexpr int pointsFontSize = 20;

// Cancelling first keeps two fades from writing to the same colour. The comparison then uses the
// colour on display, so a graphic cut off in the middle of a fade goes on from there.
void FadeTo(Graphic* graphic, const QColor& color)
{
    constexpr double seconds = 0.25;
    Tween::CancelAll(graphic);
    if (graphic->Color() != color)
        Tween::Color(graphic, graphic->Color(), color, seconds, std::bind_front(&Graphic::SetColor, graphic));
}

} // namespace

void YTZ_ScoreTile::Setup(YatzyCombination& row, const YatzyPlayer& player, int categoryIndex)
{
    YTZ_ScoreTileAbstract::Setup(row, player, categoryIndex);
    tileSettings = &row.combinationsManager->TileSettingsOf(player);
    tileBorder->SetActive(false);
    tileBorder->SetBorderColor(PlayerColor(player.isMainPlayer()));
    filledMark->SetColor(PlayerColor(player.isMainPlayer()));
    btn->Clicked.Subscribe(this, &YTZ_ScoreTile::OnClickLocal);
}

void YTZ_ScoreTile::Reset()
{
    btn->SetInteractable(false);
    txtPoints->SetText({});
    txtPoints->SetFontSize(pointsFontSize);
    UpdateView(TileState::Init);
}

Task<> YTZ_ScoreTile::UpdateScoreTile(SheetState sheet)
{
    const YatzyWinCategory& category = winCategoryRef();
    const bool filled = category.IsSubmited();
    // Points are offered only in an open box of the player on turn, and only once that player has
    // rolled.
    const bool onOffer = !filled && associatedPlayer == sheet.activePlayer && !associatedPlayer->BeforeFirstRoll();

    // Every redraw removes the hint, so ShowHint has to come after the update.
    HideHint();
    // A robot's offered boxes show their points but cannot be tapped, and they get no border
    // either.
    btn->SetInteractable(onOffer && !associatedPlayer->isRobotPlayer());
    tileBorder->SetActive(btn->IsInteractable());
    UpdateView(StateOn(sheet));
    // An offered box worth nothing shows 0, while a box that is not on offer stays blank.
    txtPoints->SetText(filled || onOffer ? QString::number(category.GetPoints()) : QString());
    // Reads the label, so it has to follow SetText.
    btn->SetAccessibleName(associatedYatzyCombination->Title() + ' ' + txtPoints->Text());
    // A box that an undo has opened again still carries the bonus of its last filling.
    bonusPointsGO->UpdateUI(filled ? category.bonusPoints : 0, associatedPlayer->isMainPlayer());
    // The fades run on by themselves, and the caller has nothing to wait for.
    return Completed();
}

TileState YTZ_ScoreTile::StateOn(const SheetState& sheet) const
{
    // Tested first, so a filled tile looks filled even while the sheet still names it as the last
    // one clicked.
    if (winCategoryRef().IsSubmited())
        return TileState::Submited;
    if (associatedPlayer == sheet.lastPlayerClicked && associatedCategoryIndex == sheet.lastCategoryIndexClicked)
        return TileState::Selected;
    return associatedPlayer == sheet.activePlayer ? TileState::Init : TileState::initInactive;
}

// A selected tile takes the player's own colour, while its points take theirs from the settings as
// in the other states.
void YTZ_ScoreTile::UpdateView(TileState state)
{
    const bool selected = state == TileState::Selected;
    FadeTo(tile,
           selected ? PlayerColor(associatedPlayer->isMainPlayer()) : tileSettings->tileColorStates->GetColor(state));
    FadeTo(txtPoints, tileSettings->txtPointsColorStates->GetColor(state));
    selectedMark->SetActive(selected);
    filledMark->SetActive(state == TileState::Submited);
}

void YTZ_ScoreTile::ShowHint()
{
    animHint->SetActive(true);
}

void YTZ_ScoreTile::HideHint()
{
    animHint->SetActive(false);
}

// Changes only the button and leaves the border as it is. The next UpdateScoreTile decides both
// anew.
void YTZ_ScoreTile::Enable(bool interactable)
{
    btn->SetInteractable(interactable);
}

void YTZ_ScoreTile::OnClickLocal()
{
    associatedYatzyCombination->Choose(*associatedPlayer, associatedCategoryIndex);
}

TEMPLATE_TYPE(YTZ_ScoreTile);

} // namespace Yatzy::UI

#include "moc_YTZ_ScoreTile.cpp"
