#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Platform/Widgets/Sprite.h"
#include "Runtime/YatzyGame/UI/BoardTypes.h"

#include <QEasingCurve>

namespace Yatzy::UI {

/// The copy of a die that flies into a score tile. The first die leads: only its copy dims the board and lands with a
/// ring, a glow and the points.
class YatzyDiceAnimGO : public Behaviour {
    Q_OBJECT

public:
    /// Ends when the copy has landed and its effects are over, or when the player skips them.
    Task<> FlyToTarget(const Node* from, const Node* to, int index, Sprite sprite, int tilePoints);
    void OnSkipClicked();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    TEMPLATE_REF(Picture, img)
    TEMPLATE_REF(Node, trail)
    TEMPLATE_REF(Node, ellipseFx)
    TEMPLATE_REF(Node, circle)
    TEMPLATE_REF(Label, txtPoints)
    TEMPLATE_VALUE(double, animDuration, 0.45)
    TEMPLATE_VALUE(double, delayBetweenDices, 0.06)
    TEMPLATE_VALUE(double, rotatedegrees, 360)
    /// The two axes ease differently, which bends the path into an arc.
    TEMPLATE_VALUE(QEasingCurve, xEase, QEasingCurve::OutSine)
    TEMPLATE_VALUE(QEasingCurve, yEase, QEasingCurve::InSine)
    TEMPLATE_VALUE(QEasingCurve, rotEase, QEasingCurve::InSine)
    TEMPLATE_VALUE(QEasingCurve, sizeEase, QEasingCurve::InCubic)

    bool Leads() const { return diceIndex == 0; }
    Task<> Fly();
    void DiceImageReset(const Sprite& sprite);
    void EllipseReset();
    void CircleReset();
    void txtPointsReset();
    void ResetEffect(Node* effect, double scale);
    Task<> DiceImageAnimate();
    Task<> EllipseAnimate(double duration);
    void AnimateCircle(double duration);
    void AnimatePoints(double duration);
    void HideEffectsCanvas();

    const Node* source = nullptr;
    const Node* target = nullptr;
    int diceIndex = 0;
    int points = 0;
    Task<> flight;
};

} // namespace Yatzy::UI
