/*
 * Builds and updates one row of the score sheet. Setup picks the pictogram and title by the row's
 * category and creates the tiles player by player and, within a player, grid by grid, an order on
 * which TileOf relies. Taps on the pictogram or title go to the manager as a request for an
 * explanation, while a chosen tile comes in through Choose and is passed on as a choice.
 */
#include "Runtime/YatzyGame/UI/Combinations/YatzyCombination.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/Button.h"
#include "Runtime/AssetBundles/UI/ImageAB.h"
#include "Runtime/Localization/LocalizedText.h"
#include "Runtime/YatzyGame/UI/Combinations/YatzyCombinationsManager.h"
#include "Runtime/YatzyGame/YatzyGameData.h"

namespace Yatzy::UI {
namespace {

struct Pictogram {
    const char* picture;
    bool hasOverlay = false;
    /// The stairs of a straight leave only their corner free.
    bool overlayInCorner = false;
};

constexpr auto pictogramBundle = "scoresheet";
// The order is that of the category indices, as ShowPictogram looks an entry up by
// CategoryIndexOf. An entry left out would shift those after it and leave a null picture at the
// end.
constexpr std::array<Pictogram, categoriesPerGrid> pictograms{{
    {.picture = "Ones"},
    {.picture = "Twos"},
    {.picture = "Threes"},
    {.picture = "Fours"},
    {.picture = "Fives"},
    {.picture = "Sixes"},
    {.picture = "ThreeOfAKind"},
    {.picture = "FourOfAKind"},
    {.picture = "FullHouse"},
    {.picture = "SmallStraight", .hasOverlay = true, .overlayInCorner = true},
    {.picture = "LargeStraight", .hasOverlay = true, .overlayInCorner = true},
    {.picture = "Yatzy"},
    {.picture = "Chance", .hasOverlay = true},
    {.picture = "Bonus", .hasOverlay = true},
}};

} // namespace

bool YatzyCombination::IsInLeftColumn(YatzyWinCategoryType type)
{
    return IsUpperCategory(type) || type == YatzyWinCategoryType::BONUS;
}

void YatzyCombination::Setup(const YatzyGameData& game, YatzyCombinationsManager& manager, YatzyWinCategoryType rowType)
{
    combinationsManager = &manager;
    type = rowType;

    ShowPictogram();
    combinationText->Set(QString("GM_CombinationTitle_") + ShortCodeOf(type));
    // Only a single tile leaves room for the title.
    titleBox->SetActive(game.gamePlayType == GameplayType::GT_Solo && !isBonus());
    btnExplain->setObjectName(QString("row-%1").arg(CategoryIndexOf(type)));
    for (Button* button : {btnExplain, titleBox})
        button->Clicked.Subscribe(this, &YatzyCombination::OnCombinationClicked);
    CreateTiles(game);
}

void YatzyCombination::ShowPictogram()
{
    const Pictogram& pictogram = pictograms.at(CategoryIndexOf(type));
    combinationImage->Set(ABAddress(pictogramBundle, pictogram.picture));
    txtCombiTile->SetActive(pictogram.hasOverlay);
    if (pictogram.hasOverlay)
        txtCombiTile->Set(QString("GM_CombiTile_Overlay_") + ShortCodeOf(type));
    txtCombiTile->setProperty("inCorner", pictogram.overlayInCorner);
}

void YatzyCombination::CreateTiles(const YatzyGameData& game)
{
    Template* tileTemplate = isBonus() ? scoreTileBonusTemplate : scoreTileTemplate;
    for (const YatzyPlayer& player : game.gamePlayers) {
        for (int grid = 0; grid < game.gridCount(); ++grid) {
            // The number of tiles made so far is the next free place: two players with one grid
            // fill places 0 and 1, and so does one player with two grids. Places beyond that are
            // not activated here.
            Node* place = scoreTileParents.at(std::ssize(scoreTiles));
            place->SetActive(true);
            scoreTiles.push_back(Instantiate<YTZ_ScoreTileAbstract>(tileTemplate, place));
            scoreTiles.back()->Setup(*this, player, CategoryIndexOf(type, grid));
        }
    }
}

void YatzyCombination::Reset()
{
    std::ranges::for_each(scoreTiles, &YTZ_ScoreTileAbstract::Reset);
}

// Takes the hint down first, then awaits the tiles in turn, so a tile that takes its time holds
// back those after it.
Task<> YatzyCombination::UpdateWinCategory(SheetState sheet)
{
    ShowHintArrow(false);
    for (YTZ_ScoreTileAbstract* tile : scoreTiles)
        co_await tile->UpdateScoreTile(sheet);
}

// Needs the main player's tiles to have been created first. Grid 1 of the main player gives 1 + 0
// and grid 0 of the opponent gives 0 + 1, the same position in different kinds of game.
YTZ_ScoreTileAbstract* YatzyCombination::TileOf(const YatzyPlayer& player, int categoryIndex) const
{
    // There are two players or two grids, never both.
    return scoreTiles.at(GridAt(categoryIndex) + (player.isMainPlayer() ? 0 : 1));
}

void YatzyCombination::Hint(const YatzyPlayer& activePlayer, int associatedCategoryIndex)
{
    YTZ_ScoreTileAbstract* tile = TileOf(activePlayer, associatedCategoryIndex);
    tile->ShowHint();
    // The row has a single arrow, which moves to the hinted tile before it is shown.
    hintMarkerArrow->SetParent(tile->node());
    ShowHintArrow(true);
}

void YatzyCombination::ShowHintArrow(bool hintActive)
{
    hintMarkerArrow->SetActive(hintActive);
}

void YatzyCombination::Enable(bool enable)
{
    for (YTZ_ScoreTileAbstract* tile : scoreTiles)
        tile->Enable(enable);
}

void YatzyCombination::Choose(const YatzyPlayer& player, int categoryIndex) const
{
    if (!isBonus())
        combinationsManager->OnYatzyCombinationClicked(player, categoryIndex);
}

void YatzyCombination::OnCombinationClicked() const
{
    combinationsManager->ShowToast(CategoryIndexOf(type));
}

QString YatzyCombination::Title() const
{
    return combinationText->Text();
}

const Node* YatzyCombination::ToastTarget() const
{
    // Only a left row that shows its title is pointed at there, which means a solo game. The bonus
    // is on the left too but has no title, so it falls back to the pictogram.
    if (leftColumn() && titleBox->IsActive())
        return combinationText;
    return combinationImage;
}

TEMPLATE_TYPE(YatzyCombination);

} // namespace Yatzy::UI

#include "moc_YatzyCombination.cpp"
