#include "Platform/Widgets/PaintedGraphic.h"

#include "Platform/Engine/Stage.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

namespace Platform {

namespace {

constexpr int largestTexture = 4096;
constexpr int fullTurn = 360 * 16;

/// Smooths its image only while a tween turns or scales it. The software renderer copies an image several times
/// faster than it smooths one, and an image that meets the screen pixel for pixel gains nothing by smoothing.
class SmoothingSwitch : public QSGNode {
public:
    /// `restingScale` is what the transforms above the image multiply to at the resolution that it was painted for.
    SmoothingSwitch(QSGImageNode* imageNode, double restingScale) : image(imageNode), scaleAtRest(restingScale)
    {
        setFlag(UsePreprocess);
        appendChildNode(image);
    }

    void preprocess() override { image->setFiltering(IsAtRest() ? QSGTexture::Nearest : QSGTexture::Linear); }

private:
    bool IsAtRest() const
    {
        double scale = 1;
        for (const QSGNode* node = parent(); node; node = node->parent()) {
            if (node->type() != TransformNodeType)
                continue;
            const QMatrix4x4& matrix = static_cast<const QSGTransformNode*>(node)->matrix();
            if (matrix(0, 1) != 0 || matrix(0, 0) != matrix(1, 1))
                return false;
            scale *= matrix(0, 0);
        }
        constexpr double tolerance = 1e-4;
        return std::abs(scale - scaleAtRest) < tolerance;
    }

    QSGImageNode* image;
    double scaleAtRest;
};

} // namespace

PaintedGraphic::PaintedGraphic(QQuickItem* parent) : Graphic(parent)
{
    setFlag(ItemHasContents);
    connect(this, &Graphic::colorChanged, this, &QQuickItem::update);
    connect(this, &PaintedGraphic::fillAmountChanged, this, &QQuickItem::update);
    connect(this, &PaintedGraphic::lookChanged, this, &QQuickItem::update);
    Stage::ScaleChanged.Subscribe(this, [this] { update(); });
}

void PaintedGraphic::SetFillAmount(double value)
{
    const double before = std::exchange(filled, std::clamp(value, 0.0, 1.0));
    if (filled != before)
        Q_EMIT fillAmountChanged();
}

void PaintedGraphic::geometryChange(const QRectF& now, const QRectF& before)
{
    Graphic::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}

QSGNode* PaintedGraphic::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*)
{
    delete previous;
    const QRectF area = PaintedArea();
    if (area.isEmpty() || filled == 0)
        return nullptr;

    const QImage image = Render(area);
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(image.rect());
    node->setRect(area);
    if (window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        return node;
    return new SmoothingSwitch(node, Stage::DevicePixelsPerUnit(this) / window()->effectiveDevicePixelRatio());
}

QImage PaintedGraphic::Render(const QRectF& area) const
{
    const double density = IsUniform() && filled == 1 ? 0 : Stage::DevicePixelsPerUnit(this);
    const QSize pixels = (area.size() * density).toSize().expandedTo({1, 1});
    QImage image(pixels.boundedTo({largestTexture, largestTexture}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.scale(image.width() / area.width(), image.height() / area.height());
    painter.translate(-area.topLeft());
    Paint(painter);
    if (filled < 1)
        EraseUnfilled(painter, area);
    return image;
}

void PaintedGraphic::EraseUnfilled(QPainter& painter, const QRectF& area) const
{
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setBrush(Qt::black);
    const double reach = std::max(area.width(), area.height());
    switch (fillMethod) {
    case Horizontal: painter.drawRect(area.translated(area.width() * filled, 0)); break;
    case Vertical: painter.drawRect(area.translated(0, -area.height() * filled)); break;
    case Radial:
        painter.drawPie(area.adjusted(-reach, -reach, reach, reach), fullTurn / 4, qRound(fullTurn * (1 - filled)));
        break;
    }
}

} // namespace Platform

#include "moc_PaintedGraphic.cpp"
