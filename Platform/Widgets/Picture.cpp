/*
 * Shows a sprite stretched, fitted, cropped, cut into nine or tiled, and multiplied by the item's
 * colour. For a full fill the base class first asks `Whole` for a finished raster; when that is
 * null, or the fill is partial, it calls `Paint`. Both ways get their pixels from `Tinted`, which
 * rasterizes at device resolution, so the sprite is not scaled a second time unless it is sliced.
 */
#include "Platform/Widgets/Picture.h"

#include "Platform/Engine/TemplateType.h"

#include <QPainter>

namespace Platform {

namespace {

/// For a raster that has the size at which it is shown.
void Copy(QPainter& painter, QPointF corner, const QImage& raster)
{
    // The raster is already in device pixels, so only its corner goes through the transform;
    // drawing under the transform would scale it again.
    const QPoint pixel = painter.transform().map(corner).toPoint();
    painter.save();
    painter.resetTransform();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(pixel, raster);
    painter.restore();
}

} // namespace

Picture::Picture(QQuickItem* parent) : PaintedGraphic(parent) {}

void Picture::SetSource(const QString& name)
{
    sourceName = name;
    SetSprite(name.isEmpty() ? Sprite() : Sprite::FromContent(name));
}

void Picture::SetSprite(const Sprite& value)
{
    if (std::exchange(ownSprite, value) != value)
        OnSpriteChanged();
}

void Picture::SetOverrideSprite(const Sprite& value)
{
    if (std::exchange(overrideSprite, value) != value)
        OnSpriteChanged();
}

void Picture::OnSpriteChanged()
{
    // The natural size becomes the implicit size, which an item without an explicit size takes on.
    const QSizeF natural = ShownSprite().Size();
    setImplicitSize(natural.width(), natural.height());
    update();
    Q_EMIT spriteChanged();
}

QRectF Picture::SpriteArea() const
{
    QRectF area = boundingRect();
    if (slice > 0 || tiled || !(keepAspect || crop))
        return area;
    // A 200x100 sprite in a 100x100 item becomes 100x50 when fitted. Cropped, it stays 200x100 and
    // overhangs by 50 on the left and right.
    area.setSize(ShownSprite().Size().scaled(size(), crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
    area.moveCenter(boundingRect().center());
    return area;
}

QRectF Picture::PaintedArea() const
{
    // The intersection drops what a crop overhangs. The test for an empty size also keeps
    // `PaintSliced` from dividing by a zero width.
    return ShownSprite().Size().isEmpty() ? QRectF() : SpriteArea() & boundingRect();
}

void Picture::Paint(QPainter& painter) const
{
    if (slice > 0)
        PaintSliced(painter);
    else if (tiled)
        PaintTiled(painter);
    else
        Copy(painter, SpriteArea().topLeft(), Tinted(painter, SpriteArea().size()));
}

void Picture::PaintSliced(QPainter& painter) const
{
    const QSizeF natural = ShownSprite().Size();
    const QImage image = Tinted(painter, natural);
    // Borders take at most half the length each, so they cannot overlap: a border of 20 in a
    // length of 30 cuts at 0, 15, 15 and 30.
    const auto cuts = [](double length, double border) {
        const double kept = std::min(border, length / 2);
        return std::array{0.0, kept, length - kept, length};
    };
    // `slice` is in the item's units, the cuts in raster pixels: 10 units of a sprite 50 wide,
    // rasterized at 100 pixels, are 20 pixels.
    const double border = slice * image.width() / natural.width();
    const auto fromX = cuts(image.width(), border), fromY = cuts(image.height(), border);
    const auto toX = cuts(width(), slice), toY = cuts(height(), slice);

    // Smoothed edges would leave seams between the nine pieces.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto piece = [&](const auto& xs, const auto& ys) {
                return QRectF(QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1]));
            };
            painter.drawImage(piece(toX, toY), image, piece(fromX, fromY));
        }
    }
}

void Picture::PaintTiled(QPainter& painter) const
{
    const QImage tile = Tinted(painter, ShownSprite().Size());
    painter.save();
    // The tile is in device pixels too, so the brush must repeat it unscaled. The clip set by the
    // base class stays in force.
    painter.resetTransform();
    painter.fillRect(painter.viewport(), QBrush(tile));
    painter.restore();
}

QImage Picture::Whole(QSize pixels) const
{
    // The raster is then shown as the sprite keeps it, rather than copied into an image of its own.
    const bool fillsArea = slice == 0 && !tiled && SpriteArea() == PaintedArea();
    // A cropped sprite overhangs the painted area, so it yields a null image and is cut to size in
    // `Paint`.
    return fillsArea ? Tinted(pixels) : QImage();
}

QImage Picture::Tinted(const QPainter& painter, QSizeF points) const
{
    // However small the sprite is shown, at least one pixel is asked for.
    return Tinted(painter.transform().mapRect(QRectF({}, points)).size().toSize().expandedTo({1, 1}));
}

QImage Picture::Tinted(QSize pixels) const
{
    QImage image = ShownSprite().Rasterize(pixels);
    if (Color() == Qt::white)
        return image;

    // The tint is premultiplied because alpha is scaled along with the colours. Adding 127 rounds
    // to the nearest value: 100 times 130 gives 51, where plain division would give 50.
    const QRgb by = qPremultiply(Color().rgba());
    const auto times = [](int channel, int factor) { return (channel * factor + 127) / 255; };
    // `bits()` detaches the image, so pixels shared with another `QImage` stay untinted. The span
    // relies on 32-bit pixels, whose rows follow each other without padding.
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.width() * image.height())) {
        pixel = qRgba(times(qRed(pixel), qRed(by)), times(qGreen(pixel), qGreen(by)), times(qBlue(pixel), qBlue(by)),
                      times(qAlpha(pixel), qAlpha(by)));
    }
    return image;
}

TEMPLATE_TYPE(Picture);

} // namespace Platform

#include "moc_Picture.cpp"
