#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Runtime/YatzyGame/UI/BoardTypes.h"

namespace Yatzy::UI {

class YatzyCombinationsManager;
class YTZ_ScoreTileTitle;

/// The line above a column that names its players, or its grids.
class YatzyCombinationScoreTileTitles : public Behaviour {
    Q_OBJECT

public:
    void Setup(const YatzyGameData& game, const YatzyCombinationsManager& manager, double paddingLeft,
               double paddingRight);
    /// Brings out the titles of the player on turn.
    void UpdateHighlight(const YatzyPlayer& player);

private:
    TEMPLATE_REF(LayoutGroup, scoreTileTitleParent)
    TEMPLATE_REF(QQmlComponent, scoreTileTitleTemplate)

    std::vector<YTZ_ScoreTileTitle*> scoreTitles;
};

} // namespace Yatzy::UI
