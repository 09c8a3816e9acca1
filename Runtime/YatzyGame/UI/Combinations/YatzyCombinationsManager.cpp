/*
 * Creates the rows of the score sheet and carries choices and updates between them and the game.
 * SubmitCategoryIndex goes through the row's Choose to OnYatzyCombinationClicked, which records
 * the choice and then calls the delegate. Each update hands that record and the player on turn to
 * the rows one by one, then highlights the titles.
 */
#include "Runtime/YatzyGame/UI/Combinations/YatzyCombinationsManager.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/LayoutGroup.h"
#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/Audio/SFXController.h"
#include "Runtime/Localization/LocalizationKeyGroup.h"
#include "Runtime/YatzyGame/UI/Combinations/YatzyCombination.h"
#include "Runtime/YatzyGame/UI/Combinations/YatzyCombinationScoreTileTitles.h"
#include "Runtime/YatzyGame/UI/Hint/YatzyCombinationHintToast.h"
#include "Runtime/YatzyGame/UI/ScoreTile/PlayerTileSettings.h"
#include "Runtime/YatzyGame/YatzyGameData.h"

namespace Yatzy::UI {

void YatzyCombinationsManager::CreateCombinationObjects(const YatzyGameData& game,
                                                        OnCombinationClickedDelegate onClicked)
{
    onCombinationClicked = std::move(onClicked);
    // Rows are created in index order, because RowOf and EnableCombinations take a row's position
    // in the list for its index.
    for (int row = 0; row < categoriesPerGrid; ++row) {
        const YatzyWinCategoryType type = CategoryTypeAt(row);
        LayoutGroup* column = YatzyCombination::IsInLeftColumn(type) ? leftParent : rightParent;
        yatzyCombinations.push_back(Instantiate<YatzyCombination>(yatzyCombinationTemplate.data(), column));
        yatzyCombinations.back()->Setup(game, *this, type);
    }
    if (game.gamePlayType != GameplayType::GT_Solo)
        CreateColumnTitles(game);
}

void YatzyCombinationsManager::CreateColumnTitles(const YatzyGameData& game)
{
    const auto makeRoomIn = [this](LayoutGroup* group) {
        // Adds to the padding there is, using the height of the title line made last, cut to a
        // whole number: a padding of 10 and a height of 24.7 give 34. A title line must therefore
        // exist before this is called.
        group->SetTopPadding(group->TopPadding() + std::trunc(combinationTitles.back()->node()->height()));
    };
    for (LayoutGroup* column : {leftParent, rightParent}) {
        // Made in the column's parent, not in the column itself, whose children are the rows.
        combinationTitles.push_back(
            Instantiate<YatzyCombinationScoreTileTitles>(yatzyCombinationTitlesTemplate.data(), column->parentItem()));
        combinationTitles.back()->Setup(game, *this, column->LeftPadding(), column->RightPadding());
        makeRoomIn(column);
    }
    // Once for both columns, since their title lines stand side by side.
    makeRoomIn(combinationTableBkg);
}

void YatzyCombinationsManager::Reset()
{
    std::ranges::for_each(yatzyCombinations, &YatzyCombination::Reset);
}

Task<> YatzyCombinationsManager::UpdateCombinations(const YatzyPlayer& player, bool userRolled)
{
    // A roll ends the last choice, while other updates keep it. As this method is no coroutine
    // itself, the choice is dropped at the call, not when the returned task is awaited.
    if (userRolled) {
        lastPlayerClicked = nullptr;
        lastCategoryIndexClicked = -1;
    }
    return UpdateRows(&player);
}

// The player is used again after the rows have been awaited, so it must still exist then. The last
// choice is read anew for each row, so one made during a wait reaches the rows that follow.
Task<> YatzyCombinationsManager::UpdateRows(const YatzyPlayer* player)
{
    for (YatzyCombination* row : yatzyCombinations)
        co_await row->UpdateWinCategory({player, lastPlayerClicked, lastCategoryIndexClicked});
    for (YatzyCombinationScoreTileTitles* titles : combinationTitles)
        titles->UpdateHighlight(*player);
}

YatzyCombination& YatzyCombinationsManager::RowOf(int categoryIndex) const
{
    // Indices run on from one grid to the next: with 14 categories to a grid, index 16 is row 2 of
    // the second grid.
    return *yatzyCombinations.at(categoryIndex % categoriesPerGrid);
}

YTZ_ScoreTileAbstract* YatzyCombinationsManager::GetScoreTile(int categoryIndex, GameplayType,
                                                              const YatzyPlayer& player) const
{
    return RowOf(categoryIndex).TileOf(player, categoryIndex);
}

void YatzyCombinationsManager::HintOrSubmitCategoryIndex(const YatzyPlayer& player, int categoryIndex, bool applyAction)
{
    if (applyAction)
        SubmitCategoryIndex(player, categoryIndex);
    else
        HintSubmitCategoryIndex(player, categoryIndex);
}

void YatzyCombinationsManager::SubmitCategoryIndex(const YatzyPlayer& player, int categoryIndex)
{
    RowOf(categoryIndex).Choose(player, categoryIndex);
}

// Records no choice and does not call the delegate.
void YatzyCombinationsManager::HintSubmitCategoryIndex(const YatzyPlayer& player, int categoryIndex)
{
    RowOf(categoryIndex).Hint(player, categoryIndex);
}

void YatzyCombinationsManager::EnableCombinations(const std::vector<int>& enabledCombinationIndexes)
{
    // Given 0 and 3, the first and fourth rows are enabled and the others disabled; an empty list
    // disables them all. Positions are compared without regard to grids, so an index from a second
    // grid matches no row.
    for (int index = 0; YatzyCombination * row : yatzyCombinations)
        row->Enable(std::ranges::count(enabledCombinationIndexes, index++) > 0);
}

void YatzyCombinationsManager::OnYatzyCombinationClicked(const YatzyPlayer& player, int categoryIndex)
{
    AnalyticsController::SendGameEvent(GM_Analytics_Event::Click_cell);
    // Recorded before the delegate runs, so that an update it starts already sees the choice. Only
    // the player's address is kept, so the player must stay where it is until the choice is
    // dropped.
    lastPlayerClicked = &player;
    lastCategoryIndexClicked = categoryIndex;
    if (onCombinationClicked)
        onCombinationClicked(player, categoryIndex);
    Audio::SFXController::instance()->PlayCombinationSelectSFX();
}

void YatzyCombinationsManager::ShowToast(int index)
{
    combinationHintToast->ShowToast(RowOf(index), QString("GM_CombinationToast_") + ShortCodeOf(CategoryTypeAt(index)));
}

const PlayerTileSettings& YatzyCombinationsManager::TileSettingsOf(const YatzyPlayer& player) const
{
    if (player.isMainPlayer())
        return *mainPlayerTileSettings;
    return player.isRobotPlayer() ? *botTileSettings : *friendTileSettings;
}

TEMPLATE_TYPE(YatzyCombinationsManager);

} // namespace Yatzy::UI

#include "moc_YatzyCombinationsManager.cpp"
