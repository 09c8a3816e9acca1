#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Runtime/YatzyGame/UI/BoardTypes.h"

namespace Yatzy::UI {

/// The badge on a tile that was filled with an extra Yatzy.
class YTZ_ScoreTileBonusPoints : public Behaviour {
    Q_OBJECT

public:
    /// 0 hides it.
    void UpdateUI(int bonusPoints, bool isMainPlayer);

private:
    TEMPLATE_REF(Label, txtBonusPoints)
    TEMPLATE_REF(Graphic, backgroundCircle)
};

} // namespace Yatzy::UI
