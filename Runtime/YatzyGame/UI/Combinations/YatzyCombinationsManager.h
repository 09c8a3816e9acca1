#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Runtime/YatzyGame/GameplayType.h"
#include "Runtime/YatzyGame/UI/BoardTypes.h"

namespace Yatzy::UI {

class PlayerTileSettings;
class YatzyCombination;
class YatzyCombinationHintToast;
class YatzyCombinationScoreTileTitles;
class YTZ_ScoreTileAbstract;

/// The score sheet: a row for each category, and in it a tile for each player and grid.
class YatzyCombinationsManager : public Behaviour {
    Q_OBJECT

public:
    /// The chosen tile, which Assign fills. It stays chosen until the next roll or the next choice.
    const YatzyPlayer* lastPlayerClicked = nullptr;
    int lastCategoryIndexClicked = -1;

    /// Once per game, after its players have joined. The game must outlive the sheet's use.
    void CreateCombinationObjects(const YatzyGameData& game, OnCombinationClickedDelegate onClicked);
    void Reset();
    /// Shows the sheet as it stands while `player` is on turn. Ends at once, unless a bonus has just been reached.
    Task<> UpdateCombinations(const YatzyPlayer& player, bool userRolled);
    YTZ_ScoreTileAbstract* GetScoreTile(int categoryIndex, GameplayType type, const YatzyPlayer& player) const;

    void HintOrSubmitCategoryIndex(const YatzyPlayer& player, int categoryIndex, bool applyAction);
    /// Chooses the tile exactly as a tap would.
    void SubmitCategoryIndex(const YatzyPlayer& player, int categoryIndex);
    /// Marks the tile until the next update.
    void HintSubmitCategoryIndex(const YatzyPlayer& player, int categoryIndex);
    /// Only these rows take taps, until the next update.
    void EnableCombinations(const std::vector<int>& enabledCombinationIndexes);

    void OnYatzyCombinationClicked(const YatzyPlayer& player, int categoryIndex);
    /// Explains a row beside it.
    void ShowToast(int index);
    const PlayerTileSettings& TileSettingsOf(const YatzyPlayer& player) const;

private:
    TEMPLATE_REF(LayoutGroup, combinationTableBkg)
    TEMPLATE_REF(LayoutGroup, leftParent)
    TEMPLATE_REF(LayoutGroup, rightParent)
    TEMPLATE_REF(QQmlComponent, yatzyCombinationTemplate)
    TEMPLATE_REF(QQmlComponent, yatzyCombinationTitlesTemplate)
    TEMPLATE_REF(PlayerTileSettings, mainPlayerTileSettings)
    TEMPLATE_REF(PlayerTileSettings, friendTileSettings)
    TEMPLATE_REF(PlayerTileSettings, botTileSettings)
    TEMPLATE_REF(YatzyCombinationHintToast, combinationHintToast)

    void CreateColumnTitles(const YatzyGameData& game);
    YatzyCombination& RowOf(int categoryIndex) const;
    Task<> UpdateRows(const YatzyPlayer* player);

    std::vector<YatzyCombination*> yatzyCombinations;
    std::vector<YatzyCombinationScoreTileTitles*> combinationTitles;
    OnCombinationClickedDelegate onCombinationClicked;
};

} // namespace Yatzy::UI
