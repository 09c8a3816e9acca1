#include "Platform/Widgets/PaintedGraphic.h"

#include "Platform/Engine/FramePhases.h"
#include "Platform/Engine/Stage.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QtMath>

#include <algorithm>

#include <cmath>

namespace Platform {

namespace {

constexpr int largestTexture = 4096;
constexpr int fullTurn = 360 * 16;

/// The roots under which painting waits, and the graphics that wait.
struct Holds {
    std::vector<QPointer<QQuickItem>> roots;
    std::vector<QPointer<PaintedGraphic>> waiting;
};

Holds& HoldsOfThread()
{
    static Holds holds;
    return holds;
}

bool IsUnder(const QQuickItem* item, const QQuickItem* root)
{
    for (; item; item = item->parentItem()) {
        if (item == root)
            return true;
    }
    return false;
}

/// Kept between two corners: the middle one is stretched, and smoothing reads its neighbours.
constexpr int pixelsBetweenCorners = 3;

/// A stretch of an image along one axis, and where in the painted area it is shown.
struct Slice {
    double source, sourceLength;
    double target, targetLength;
};

/// How an image of `kept` pixels stands for `whole` ones, which cover `length`. The area begins `start` screen pixels
/// from the window's edge, with `density` of them to a unit.
std::vector<Slice> SlicesOf(int kept, int whole, double length, double start, double density)
{
    if (kept == whole)
        return {{0, static_cast<double>(kept), 0, length}};
    const double corner = (kept - 1) / 2.0;
    const double shown = corner * length / whole;
    // Slices that met between two screen pixels could both leave the pixel out, a faint line across the panel.
    const auto onPixel = [=](double offset) { return (std::round(start + offset * density) - start) / density; };
    const double middleStart = onPixel(shown);
    const double middleEnd = onPixel(length - shown);
    return {
        {0, corner, 0, middleStart},
        {corner, 1, middleStart, middleEnd - middleStart},
        {corner + 1, corner, middleEnd, length - middleEnd},
    };
}

/// Shows a texture, whole or in slices. With the software renderer it smooths them only while a tween turns or scales
/// them: copying is several times faster, and an image that meets the screen pixel for pixel gains nothing by
/// smoothing.
class SlicedImage : public QSGNode {
public:
    /// `restingScale` is what the transforms above multiply to at the resolution that the image was painted for.
    /// `start` is where the area begins in screen pixels, and `density` how many of them make a unit.
    SlicedImage(QQuickWindow& window, const QImage& image, QSize whole, const QRectF& area, QPointF start,
                double density, double restingScale)
        : texture(window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas)), scaleAtRest(restingScale)
    {
        setFlag(UsePreprocess, window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software);
        for (const Slice& y : SlicesOf(image.height(), whole.height(), area.height(), start.y(), density)) {
            for (const Slice& x : SlicesOf(image.width(), whole.width(), area.width(), start.x(), density)) {
                QSGImageNode* slice = window.createImageNode();
                slice->setTexture(texture.get());
                slice->setFiltering(QSGTexture::Linear);
                slice->setSourceRect(x.source, y.source, x.sourceLength, y.sourceLength);
                slice->setRect(area.x() + x.target, area.y() + y.target, x.targetLength, y.targetLength);
                appendChildNode(slice);
            }
        }
    }

    void preprocess() override
    {
        const auto filtering = IsAtRest() ? QSGTexture::Nearest : QSGTexture::Linear;
        if (static_cast<QSGImageNode*>(firstChild())->filtering() == filtering)
            return;
        for (QSGNode* slice = firstChild(); slice; slice = slice->nextSibling())
            static_cast<QSGImageNode*>(slice)->setFiltering(filtering);
    }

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

    std::unique_ptr<QSGTexture> texture;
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

void PaintedGraphic::HoldPainting(QQuickItem* root)
{
    HoldsOfThread().roots.emplace_back(root);
}

void PaintedGraphic::ReleasePainting(QQuickItem* root)
{
    Holds& holds = HoldsOfThread();
    std::erase_if(holds.roots, [root](const QPointer<QQuickItem>& held) { return !held || held == root; });
    std::vector<QPointer<PaintedGraphic>> released;
    std::erase_if(holds.waiting, [&](const QPointer<PaintedGraphic>& graphic) {
        if (graphic && !graphic->IsHeld())
            released.push_back(graphic);
        return !graphic || !graphic->IsHeld();
    });
    for (const QPointer<PaintedGraphic>& graphic : released) {
        if (graphic)
            graphic->update();
    }
}

bool PaintedGraphic::IsHeld() const
{
    return std::ranges::any_of(HoldsOfThread().roots,
                               [this](const QPointer<QQuickItem>& root) { return root && IsUnder(this, root); });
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

void PaintedGraphic::itemChange(ItemChange change, const ItemChangeData& data)
{
    Graphic::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue && std::exchange(paintWhenShown, false))
        update();
}

QSGNode* PaintedGraphic::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*)
{
    // Qt asks hidden items for their look too. Painting waits until the graphic shows, so that a window made hidden
    // and shown a frame later is painted in that later frame.
    if (!isVisible() && !paintsAhead) {
        paintWhenShown = true;
        return previous;
    }
    if (IsHeld()) {
        HoldsOfThread().waiting.emplace_back(this);
        return previous;
    }
    const FramePhases::Measured measured(FramePhases::Phase::Painting, *this);
    delete previous;
    const QRectF area = PaintedArea();
    if (area.isEmpty() || filled == 0)
        return nullptr;

    const double density = Stage::DevicePixelsPerUnit(this);
    const std::optional<double> reach = filled == 1 ? CornerReach() : std::nullopt;
    QSize pixels = reach == 0 ? QSize() : (area.size() * density).toSize();
    if (const Qt::Orientations even = filled == 1 ? EvenAlong() : Qt::Orientations(); even && !reach) {
        if (even & Qt::Horizontal)
            pixels.setWidth(1);
        if (even & Qt::Vertical)
            pixels.setHeight(1);
    }
    const QSize whole = pixels.expandedTo({1, 1}).boundedTo({largestTexture, largestTexture});
    const int corners = reach ? 2 * (qCeil(*reach * density) + 1) + pixelsBetweenCorners : largestTexture;
    // Slicing pays only where it saves most of a side.
    const auto keep = [corners](int length) { return length > 2 * corners ? corners : length; };
    QImage image = filled == 1 ? Whole(whole) : QImage();
    if (image.size() != whole)
        image = Render(area, whole, {keep(whole.width()), keep(whole.height())});
    const double pixelRatio = window()->effectiveDevicePixelRatio();
    const QPointF start = mapToScene(area.topLeft()) * pixelRatio;
    return new SlicedImage(*window(), image, whole, area, start, density, density / pixelRatio);
}

QImage PaintedGraphic::Render(const QRectF& area, QSize whole, QSize kept) const
{
    QImage image(kept, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);

    // Along a shortened axis, the second half of the image is moved in from the far end.
    const auto halves = [](int length, int leftOut) {
        using Half = std::tuple<int, int, int>;
        return leftOut == 0 ? std::vector<Half>{{0, length, 0}}
                            : std::vector<Half>{{0, length / 2, 0}, {length / 2, length, leftOut}};
    };
    for (const auto& [top, bottom, shiftUp] : halves(kept.height(), whole.height() - kept.height())) {
        for (const auto& [left, right, shiftLeft] : halves(kept.width(), whole.width() - kept.width())) {
            painter.save();
            painter.setClipRect(left, top, right - left, bottom - top);
            painter.translate(-shiftLeft, -shiftUp);
            painter.scale(whole.width() / area.width(), whole.height() / area.height());
            painter.translate(-area.topLeft());
            Paint(painter);
            if (filled < 1)
                EraseUnfilled(painter, area);
            painter.restore();
        }
    }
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
