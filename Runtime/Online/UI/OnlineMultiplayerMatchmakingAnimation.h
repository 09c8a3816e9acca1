#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Runtime/Namespaces.h"

#include <QEasingCurve>
#include <QPointF>

namespace Vorlane::OnlineMultiplayer::UI {

/// The two players sweep across the screen in opposite directions, and linger while the emblem pops up between them.
class OnlineMultiplayerMatchmakingAnimation : public Behaviour {
    Q_OBJECT

public:
    Task<> Animate();

private:
    TEMPLATE_REF(Platform::Node, playerAvatarObject)
    TEMPLATE_REF(Platform::Node, opponentAvatarObject)
    TEMPLATE_REF(Platform::Node, playerUsernameObject)
    TEMPLATE_REF(Platform::Node, opponentUsernameObject)
    TEMPLATE_REF(Platform::Node, vsIcon)
    TEMPLATE_REF(Platform::Node, vsInnerCircle)
    TEMPLATE_REF(Platform::Node, vsOuterCircle)

    // A time code is (start, end) in seconds from the start of the animation.
    TEMPLATE_VALUE(QPointF, playerUIsTimecode)
    TEMPLATE_VALUE(QEasingCurve, playerUIEaseCurve)
    TEMPLATE_VALUE(QEasingCurve, playerUsernamesAlphaIN, QEasingCurve::InExpo)
    TEMPLATE_VALUE(QEasingCurve, playerUsernamesAlphaOUT, QEasingCurve::OutExpo)
    TEMPLATE_VALUE(QPointF, playerUsernamesIN)
    TEMPLATE_VALUE(QPointF, playerUsernamesOUT)
    /// The emblem's scale before it pops in and after it leaves.
    TEMPLATE_VALUE(double, vsInitScale, 2)
    TEMPLATE_VALUE(QEasingCurve, iconScaleIN, QEasingCurve::InBack)
    TEMPLATE_VALUE(QEasingCurve, iconScaleOUT, QEasingCurve::OutBack)
    TEMPLATE_VALUE(QEasingCurve, iconAlphaIN, QEasingCurve::InExpo)
    TEMPLATE_VALUE(QEasingCurve, iconAlphaOUT, QEasingCurve::OutExpo)
    TEMPLATE_VALUE(QPointF, vsIconIN)
    TEMPLATE_VALUE(QPointF, vsIconOUT)
    /// The outer ring's pulse.
    TEMPLATE_VALUE(double, vsOuterCircleScale, 0.9)
    TEMPLATE_VALUE(QPointF, vsInnerCircleIN)
    TEMPLATE_VALUE(QPointF, vsInnerCircleOUT)
    TEMPLATE_VALUE(QPointF, vsOuterCircleIN)
    TEMPLATE_VALUE(QPointF, vsOuterCirclePULSE)
    TEMPLATE_VALUE(QPointF, vsOuterCircleOUT)

    void AnimatePlayerProfile(Node* block, Node* username, double fromX);
    void AnimateVersusComponents();
    /// When the last movement ends, the fading names aside.
    [[nodiscard]] double Length() const;
};

} // namespace Vorlane::OnlineMultiplayer::UI
