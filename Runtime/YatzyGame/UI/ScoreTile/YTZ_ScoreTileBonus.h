#pragma once

#include "Platform/Engine/Tween.h"
#include "Runtime/YatzyGame/UI/ScoreTile/YTZ_ScoreTileAbstract.h"

namespace Yatzy::UI {

/// The tile of the upper bonus: a bar that fills towards the target, and is celebrated once when it gets there.
class YTZ_ScoreTileBonus : public YTZ_ScoreTileAbstract {
    Q_OBJECT

public:
    void Setup(YatzyCombination& row, const YatzyPlayer& player, int categoryIndex) override;
    void Reset() override;
    /// When the bonus has just been reached, this lasts until the bar is full and the experience is granted.
    Task<> UpdateScoreTile(SheetState sheet) override;

private:
    TEMPLATE_REF(Node, tileParent)
    TEMPLATE_REF(Label, txtPoints)
    TEMPLATE_REF(Panel, tileFill)
    TEMPLATE_REF(Node, txtPlus35)
    TEMPLATE_REF(Node, detailedPoints)
    TEMPLATE_REF(Node, shineOutter)
    TEMPLATE_REF(Node, shineInner)
    /// The inner shine: how long it waits, takes to rise, and takes for one beat.
    TEMPLATE_VALUE(double, delay3, 0.8)
    TEMPLATE_VALUE(double, delay1, 0.2)
    TEMPLATE_VALUE(double, delay2, 0.6)

    void ShowProgress(int sum);
    void UpdateViewToSubmited();
    Task<> AnimateBonusAchieved();
    Task<> AnimateOuterShine();

    Tween filling;
    Task<> celebration;
    /// None while the tile shows the bonus as reached.
    std::optional<int> oldSumOfCategories = 0;
    /// Also set for a bonus that a restored game had reached already.
    bool bonusAnimAlreadyPlayed = false;
};

} // namespace Yatzy::UI
