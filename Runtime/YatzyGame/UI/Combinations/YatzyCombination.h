#pragma once

#include "Runtime/YatzyGame/Category/YatzyWinCategoryType.h"
#include "Runtime/YatzyGame/UI/ScoreTile/YTZ_ScoreTileAbstract.h"

namespace Yatzy::UI {

class YatzyCombinationsManager;

/// One row of the score sheet: a pictogram, and a tile for each player or for each grid.
class YatzyCombination : public Behaviour {
    Q_OBJECT

public:
    YatzyCombinationsManager* combinationsManager = nullptr;

    /// The numbers and their bonus are on the left, the combinations on the right.
    static bool IsInLeftColumn(YatzyWinCategoryType type);

    void Setup(const YatzyGameData& game, YatzyCombinationsManager& manager, YatzyWinCategoryType rowType);
    void Reset();
    Task<> UpdateWinCategory(SheetState sheet);
    void Hint(const YatzyPlayer& activePlayer, int associatedCategoryIndex);
    void ShowHintArrow(bool hintActive);
    void Enable(bool enable);
    /// Tells the sheet that a tile of this row was chosen. The bonus cannot be.
    void Choose(const YatzyPlayer& player, int categoryIndex) const;
    /// A tap on the pictogram or the title asks what the row is about.
    void OnCombinationClicked() const;

    YTZ_ScoreTileAbstract* TileOf(const YatzyPlayer& player, int categoryIndex) const;
    QString Title() const;
    bool leftColumn() const { return IsInLeftColumn(type); }
    /// What an explanation of the row points at.
    const Node* ToastTarget() const;

private:
    TEMPLATE_REF(Button, btnExplain)
    TEMPLATE_REF(ImageAB, combinationImage)
    /// The text on the pictogram.
    TEMPLATE_REF(LocalizedText, txtCombiTile)
    TEMPLATE_REF(Button, titleBox)
    TEMPLATE_REF(LocalizedText, combinationText)
    TEMPLATE_REFS(Node, scoreTileParents)
    TEMPLATE_REF(QQmlComponent, scoreTileTemplate)
    TEMPLATE_REF(QQmlComponent, scoreTileBonusTemplate)
    TEMPLATE_REF(Node, hintMarkerArrow)

    bool isBonus() const { return type == YatzyWinCategoryType::BONUS; }
    void ShowPictogram();
    void CreateTiles(const YatzyGameData& game);

    YatzyWinCategoryType type = YatzyWinCategoryType::ONES;
    std::vector<YTZ_ScoreTileAbstract*> scoreTiles;
};

} // namespace Yatzy::UI
