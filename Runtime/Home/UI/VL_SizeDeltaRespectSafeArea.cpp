/*
 * Sizes a bar along one edge of its parent and thickens it by an unsafe band of the screen.
 */
#include "Runtime/Home/UI/VL_SizeDeltaRespectSafeArea.h"

#include "Platform/Engine/Stage.h"
#include "Platform/Engine/TemplateType.h"

namespace Vorlane::Home::UI {

TEMPLATE_TYPE(VL_SizeDeltaRespectSafeArea);

void VL_SizeDeltaRespectSafeArea::OnStart()
{
    if (fixScaleFactor)
        UpdateView(fixScaleFactor->canvasScaler()->ScaleFactor());
}

void VL_SizeDeltaRespectSafeArea::UpdateView(double scaleFactor)
{
    // Screen pixels become canvas units here. At a scale of 2, a bottom band of 68 pixels is 34
    // units, so a bar of size 100 in a parent 800 high starts at 666 and is 134 high.
    const QMarginsF unsafe = QMarginsF(Stage::Screen().unsafePixels) / scaleFactor;
    QRectF bar = node()->parentItem()->boundingRect();
    // A bar at the side grows by the band of the opposite side.
    switch (alignment) {
    case BasicAlignment::Left: bar.setWidth(size + unsafe.right()); break;
    case BasicAlignment::Top: bar.setHeight(size + unsafe.top()); break;
    case BasicAlignment::Right: bar.setLeft(bar.right() - size - unsafe.left()); break;
    case BasicAlignment::Bottom: bar.setTop(bar.bottom() - size - unsafe.bottom()); break;
    }
    node()->setPosition(bar.topLeft());
    node()->setSize(bar.size());
}

} // namespace Vorlane::Home::UI

#include "moc_VL_SizeDeltaRespectSafeArea.cpp"
