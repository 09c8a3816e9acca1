#pragma once

#include "Runtime/YatzyGame/UI/ScoreTile/YTZ_ScoreTileAbstract.h"

namespace Yatzy::UI {

enum class TileState;
class PlayerTileSettings;
class YTZ_ScoreTileBonusPoints;

/// A tile that the player fills: it shows what the dice would score there, and afterwards what they did.
class YTZ_ScoreTile : public YTZ_ScoreTileAbstract {
    Q_OBJECT

public:
    void Setup(YatzyCombination& row, const YatzyPlayer& player, int categoryIndex) override;
    void Reset() override;
    Task<> UpdateScoreTile(SheetState sheet) override;
    void ShowHint() override;
    void HideHint() override;
    void Enable(bool interactable) override;
    void OnClickLocal();

private:
    TEMPLATE_REF(Button, btn)
    TEMPLATE_REF(Label, txtPoints)
    TEMPLATE_REF(Graphic, tile)
    TEMPLATE_REF(Panel, tileBorder)
    /// These two tell the states apart without their colours.
    TEMPLATE_REF(Node, selectedMark)
    TEMPLATE_REF(Graphic, filledMark)
    TEMPLATE_REF(Node, animHint)
    TEMPLATE_REF(YTZ_ScoreTileBonusPoints, bonusPointsGO)

    TileState StateOn(const SheetState& sheet) const;
    void UpdateView(TileState state);

    const PlayerTileSettings* tileSettings = nullptr;
};

} // namespace Yatzy::UI
