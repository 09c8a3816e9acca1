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
    explicit Tilt(QQuickItem* tilted) : QQuickTransform(tilted), item(tilted) { appendToItem(tilted); }

    void SetAngles(QPointF aboutXAndY)
    {
        if (std::exchange(angles, aboutXAndY) != aboutXAndY)
            update();
    }

    void applyTo(QMatrix4x4* matrix) const override
    {
        const QVector3D centre(item->boundingRect().center());
        matrix->translate(centre);
        matrix->scale(1, 1, 0);
        matrix->rotate(QQuaternion::fromEulerAngles(QVector3D(angles)));
        matrix->translate(-centre);
    }

private:
    QQuickItem* item;
    QPointF angles;
};

void UIDepthEffect::OnStart()
{
    targetTilt = new Tilt(target);
    backgroundTilt = new Tilt(background3D);
}

void UIDepthEffect::OnUpdate()
{
    if (!target || !background3D)
        return;
    background3D->SetActive(active);
    const QPointF position = active ? UiRectExtensions::GetPositonInCanvas(target) : QPointF();
    const QPointF angles = QPointF(-position.y(), position.x()) * angleFactor;
    targetTilt->SetAngles(angles);
    backgroundTilt->SetAngles(angles);
    if (active)
        UiRectExtensions::SetPositionInCanvas(background3D, position * (1 - depthFactor));
}

} // namespace Vorlane

#include "moc_UIDepthEffect.cpp"
