/*
 * Turns the target's place in the canvas into two angles on each update and gives the target and
 * the background the same tilt. The background is also placed a little nearer to the middle than
 * the target, which makes the depth visible. The tilts are transforms appended on start, so they
 * alter how the nodes are drawn and not where they are laid out.
 */
#include "Runtime/Misc/UI/UIDepthEffect.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Misc/Extensions/UiRectExtensions.h"

#include <QMatrix4x4>
#include <QQuaternion>

namespace Vorlane {

TEMPLATE_TYPE(UIDepthEffect);

/// Turns an item about the two axes that lie in the screen.
class UIDepthEffect::Tilt : public QQuickTransform {
public:
    explicit Tilt(Node* tilted) : QQuickTransform(tilted), item(tilted) { appendToItem(tilted); }

    void SetAngles(QPointF aboutXAndY)
    {
        if (std::exchange(angles, aboutXAndY) != aboutXAndY)
            update();
    }

    void applyTo(QMatrix4x4* matrix) const override
    {
        // The anchored position has been applied by now, and must not be foreshortened.
        const QPointF offset = item->AnchoredPosition();
        // The anchored y is negated because y runs downwards in Qt Quick items.
        const QVector3D centre(item->boundingRect().center() + QPointF(offset.x(), -offset.y()));
        // These calls act on a point in reverse order: it is moved so that the centre is the
        // origin, rotated, flattened to zero depth and moved back. The item thus turns about its
        // centre and stays in the plane of the screen.
        matrix->translate(centre);
        matrix->scale(1, 1, 0);
        matrix->rotate(QQuaternion::fromEulerAngles(QVector3D(angles)));
        matrix->translate(-centre);
    }

private:
    Node* item;
    QPointF angles;
};

void UIDepthEffect::OnStart()
{
    // Each tilt is a child of its node and is deleted with it, so `OnUpdate` checks both nodes
    // before it touches the tilts.
    targetTilt = new Tilt(target);
    backgroundTilt = new Tilt(background3D);
}

void UIDepthEffect::OnUpdate()
{
    if (!target || !background3D)
        return;
    background3D->SetActive(active);
    // When inactive, a zero position brings both tilts back to flat.
    const QPointF position = active ? UiRectExtensions::GetPositonInCanvas(target) : QPointF();
    // A target at (200, 100) with a factor of 0.05 turns by -5 degrees about x and 10 about y.
    const QPointF angles = QPointF(-position.y(), position.x()) * angleFactor;
    targetTilt->SetAngles(angles);
    backgroundTilt->SetAngles(angles);
    // With a depth factor of 0.05, a target at (200, 100) puts the background at (190, 95).
    if (active)
        UiRectExtensions::SetPositionInCanvas(background3D, position * (1 - depthFactor));
}

} // namespace Vorlane

#include "moc_UIDepthEffect.cpp"
