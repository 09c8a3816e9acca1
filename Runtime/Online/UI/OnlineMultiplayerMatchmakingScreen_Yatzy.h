#pragma once

#include "Runtime/Online/UI/OnlineMultiplayerMatchmakingScreen_CustomAnimBase.h"

#include <QEasingCurve>
#include <QPointF>

namespace Vorlane::OnlineMultiplayer::UI {
class OnlineMultiplayerMatchmakingScreen;
}

namespace Yatzy::OnlineMultiplayer::UI {

/// Rains dice behind the two players. The dice rest at the middle of their parent's height.
class OnlineMultiplayerMatchmakingScreen_Yatzy
    : public Vorlane::OnlineMultiplayer::UI::OnlineMultiplayerMatchmakingScreen_CustomAnimBase {
    Q_OBJECT

public:
    Task<> Animate() override;

private:
    Task<> RainingDice();

    /// The screen that shows the rain; nothing of it is needed.
    TEMPLATE_REF(Vorlane::OnlineMultiplayer::UI::OnlineMultiplayerMatchmakingScreen, baseScreen)
    TEMPLATE_REFS(Platform::Node, dice)
    /// The seconds between one die and the next.
    TEMPLATE_VALUE(double, delay, 0.2)
    TEMPLATE_VALUE(QEasingCurve, rainDiceEase, QEasingCurve::InQuad)
    /// (start, end) in seconds: the last die lands at the end.
    TEMPLATE_VALUE(QPointF, diceRain)
};

} // namespace Yatzy::OnlineMultiplayer::UI
