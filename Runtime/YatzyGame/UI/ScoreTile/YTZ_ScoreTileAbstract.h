#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Runtime/YatzyGame/UI/BoardTypes.h"

namespace Yatzy::UI {

class YatzyCombination;

/// What the whole sheet is drawn from.
struct SheetState {
    const YatzyPlayer* activePlayer = nullptr;
    /// The chosen tile.
    const YatzyPlayer* lastPlayerClicked = nullptr;
    int lastCategoryIndexClicked = -1;
};

/// The place on the score sheet of one category of one player.
class YTZ_ScoreTileAbstract : public Behaviour {
    Q_OBJECT

public:
    virtual void Setup(YatzyCombination& row, const YatzyPlayer& player, int categoryIndex);
    virtual void Reset() = 0;
    virtual Task<> UpdateScoreTile(SheetState sheet) = 0;
    virtual void ShowHint() {}
    virtual void HideHint() {}
    virtual void Enable(bool /*interactable*/) {}

    const YatzyWinCategory& winCategoryRef() const;

protected:
    YatzyCombination* associatedYatzyCombination = nullptr;
    const YatzyPlayer* associatedPlayer = nullptr;
    int associatedCategoryIndex = 0;
};

} // namespace Yatzy::UI
