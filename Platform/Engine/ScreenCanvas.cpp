/*
 * Keeps a node as large as the simulated screen, measured in units of its own. The outermost
 * canvas decides the scale factor and those inside it follow, so a change of factor or of parent
 * fits the size again.
 */
#include "Platform/Engine/ScreenCanvas.h"

#include "Platform/Engine/Stage.h"
#include "Platform/Engine/TemplateType.h"

namespace Platform {

TEMPLATE_TYPE(ScreenCanvas);

ScreenCanvas::ScreenCanvas(QQuickItem* parent) : Node(parent), scaleFactor(Stage::Screen().PixelsPerPoint())
{
    setTransformOrigin(TopLeft);
    FitScreen();
}

ScreenCanvas* ScreenCanvas::Around(const QQuickItem* item)
{
    Node* node = Node::Around(item);
    return node ? node->GetComponentInParent<ScreenCanvas>() : nullptr;
}

double ScreenCanvas::ScaleFactor() const
{
    const ScreenCanvas* outer = Around(parentItem());
    return outer ? outer->ScaleFactor() : scaleFactor;
}

void ScreenCanvas::SetScaleFactor(double pixelsPerUnit)
{
    // The factor is a divisor in FitScreen() and the safe bands, so it must stay above zero.
    if (pixelsPerUnit <= 0 || qFuzzyCompare(pixelsPerUnit, scaleFactor))
        return;
    scaleFactor = pixelsPerUnit;
    // Canvases inside this one take their size from its factor, so they have to be fitted too.
    for (ScreenCanvas* canvas : GetComponentsInChildren<ScreenCanvas>())
        canvas->FitScreen();
    Stage::ScaleChanged.Raise();
}

double ScreenCanvas::SafeTop() const
{
    return Stage::Screen().unsafePixels.top() / ScaleFactor();
}

double ScreenCanvas::SafeBottom() const
{
    return Stage::Screen().unsafePixels.bottom() / ScaleFactor();
}

void ScreenCanvas::itemChange(ItemChange change, const ItemChangeData& data)
{
    Node::itemChange(change, data);
    if (change == ItemParentHasChanged && data.item)
        FitScreen();
}

void ScreenCanvas::componentComplete()
{
    Node::componentComplete();
    // `standsAlone` has its value from the template only by now. Leaving the parent can change
    // which canvas lies around this one, hence the fit afterwards.
    if (standsAlone)
        SetParent(nullptr);
    FitScreen();
}

void ScreenCanvas::FitScreen()
{
    const ScreenMetrics& screen = Stage::Screen();
    // With 1170 pixels at 480 dpi and a factor of 2, the width is 585 units and the scale 2/3,
    // which makes 390 points. A nested canvas keeps 1, because the outer scale already applies to
    // it.
    setSize(QSizeF(screen.pixels) / ScaleFactor());
    setScale(Around(parentItem()) ? 1 : scaleFactor / screen.PixelsPerPoint());
    Q_EMIT scaleFactorChanged();
}

} // namespace Platform

#include "moc_ScreenCanvas.cpp"
