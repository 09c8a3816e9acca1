/*
 * Decodes pictures, limits their cost and draws them at a requested size. Bytes are told apart as
 * bitmap or SVG, measured, and only then decoded into an Artwork that copies of the sprite share;
 * a failure leaves the sprite null. Rasterize turns the artwork into an image and keeps the latest
 * few. It changes that store without a lock, even through a const sprite, so copies of one sprite
 * must be rasterized on one thread.
 */
#include "Platform/Widgets/Sprite.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/PerRun.h"
#include "Platform/Engine/Stage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <array>
#include <deque>
#include <string_view>

namespace Platform {

namespace {

constexpr std::size_t keptRasters = 4;

/// Far beyond what a phone's screen shows, and what its memory and a frame can afford: a bitmap of 4096 by 4096
/// already takes 64 MB once decoded.
constexpr int largestSide = 4096;
constexpr qsizetype mostShapes = 10'000;

/// How many shapes an SVG draws, counted from its elements: each is drawn again whenever the picture is rasterized.
qsizetype ShapeCount(const QByteArray& bytes)
{
    static constexpr std::array<std::string_view, 10> shapes{"path",     "rect",    "circle", "ellipse", "line",
                                                             "polyline", "polygon", "use",    "text",    "image"};
    qsizetype count = 0;
    const std::string_view text(bytes.constData(), bytes.size());
    for (std::size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<', open + 1)) {
        const std::string_view rest = text.substr(open + 1);
        // In a closing tag the slash comes first and makes the name empty, so an element that is
        // opened and closed counts once.
        const std::size_t end = rest.find_first_of(" \t\r\n/>");
        count += std::ranges::count(shapes, rest.substr(0, end));
    }
    return count;
}

/// As the bitmap's header says.
QSize BitmapSize(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return QImageReader(&buffer).size();
}

bool FitsOnASide(QSize size)
{
    return size.width() <= largestSide && size.height() <= largestSide;
}

/// Whether a picture is small enough to decode and draw, warning about one that is not.
bool IsModest(const QByteArray& bytes, bool isBitmap)
{
    if (isBitmap) {
        // An unreadable header gives a size of -1 by -1, which passes here; decoding then fails
        // and the sprite is null all the same.
        const QSize size = BitmapSize(bytes);
        if (FitsOnASide(size))
            return true;
        Log::Warning(QString("A picture of %1 x %2 pixels is too large to show").arg(size.width()).arg(size.height()));
        return false;
    }
    if (const qsizetype count = ShapeCount(bytes); count > mostShapes) {
        Log::Warning(QString("A drawing of %1 shapes is too complex to show").arg(count));
        return false;
    }
    return true;
}

// Names that failed stay in the map as null sprites, so a missing picture is not searched for and
// warned about at each request.
struct ShippedSprites {
    std::map<QString, Sprite> byName;
};

} // namespace

// A null bitmap marks the artwork as a drawing. The rasters stand in the order they were made.
struct Sprite::Artwork {
    QImage bitmap;
    QSvgRenderer drawing;
    std::deque<QImage> rasters;
};

Sprite Sprite::FromBytes(const QByteArray& bytes)
{
    auto decoded = std::make_shared<Artwork>();
    const bool isBitmap = IsBitmap(bytes);
    // The order matters: the checks of size or shape count come before the decoding, which takes
    // the memory.
    const bool isValid = isBitmap ? IsModest(bytes, true) && decoded->bitmap.loadFromData(bytes)
                                  : bytes.contains("<svg") && IsModest(bytes, false) && decoded->drawing.load(bytes);
    Sprite sprite;
    if (isValid)
        sprite.artwork = std::move(decoded);
    return sprite;
}

Sprite Sprite::FromBytesQuietly(const QByteArray& bytes)
{
    auto decoded = std::make_shared<Artwork>();
    // Has to apply the same tests as FromBytes, without the warnings of IsModest, or the two would
    // disagree about the same bytes.
    const bool isValid =
        IsBitmap(bytes) ? FitsOnASide(BitmapSize(bytes)) && decoded->bitmap.loadFromData(bytes)
                        : bytes.contains("<svg") && ShapeCount(bytes) <= mostShapes && decoded->drawing.load(bytes);
    Sprite sprite;
    if (!isValid)
        return sprite;
    // The drawing is a QObject, which would otherwise belong to a thread that may end before it is drawn.
    if (auto* application = QCoreApplication::instance())
        decoded->drawing.moveToThread(application->thread());
    sprite.artwork = std::move(decoded);
    return sprite;
}

bool Sprite::IsBitmap(const QByteArray& bytes)
{
    return bytes.startsWith("\x89PNG") || bytes.startsWith("\xFF\xD8");
}

QImage Sprite::DecodeBitmap(const QByteArray& bytes)
{
    // A QImage is bound to no thread, so it needs no move as the drawing in FromBytesQuietly does.
    QImage bitmap;
    if (!IsBitmap(bytes) || !FitsOnASide(BitmapSize(bytes)) || !bitmap.loadFromData(bytes))
        return {};
    return bitmap;
}

Sprite Sprite::FromBitmap(QImage bitmap)
{
    Sprite sprite;
    // A null bitmap must not get an Artwork, which would then pass for a drawing.
    if (bitmap.isNull())
        return sprite;
    sprite.artwork = std::make_shared<Artwork>();
    sprite.artwork->bitmap = std::move(bitmap);
    return sprite;
}

Sprite Sprite::FromContent(const QString& name)
{
    const auto [entry, isNew] = PerRun<ShippedSprites>().byName.try_emplace(name);
    if (isNew) {
        QFile file(QDir(Stage::ContentFolder()).filePath("Pictures/" + name + ".svg"));
        if (file.open(QIODevice::ReadOnly))
            entry->second = FromBytes(file.readAll());
        if (!entry->second)
            Log::Warning("No picture is named " + name);
    }
    return entry->second;
}

QSizeF Sprite::Size() const
{
    if (!artwork)
        return {0, 0};
    // One pixel of a bitmap counts as one point.
    return artwork->bitmap.isNull() ? artwork->drawing.defaultSize() : artwork->bitmap.size();
}

QImage Sprite::Rasterize(QSize pixels) const
{
    if (!artwork || pixels.isEmpty())
        return {};
    auto& rasters = artwork->rasters;
    // A hit copies no pixels, as QImage shares them until one of the copies is changed.
    if (const auto kept = std::ranges::find(rasters, pixels, &QImage::size); kept != rasters.end())
        return *kept;

    QImage raster(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, and the picture may leave some uncovered.
    raster.fill(Qt::transparent);
    QPainter painter(&raster);
    if (artwork->bitmap.isNull())
        artwork->drawing.render(&painter);
    else
        painter.drawImage(0, 0, artwork->bitmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // The painter has to let go of the raster before it is moved into the store.
    painter.end();

    // Drops the raster made first, even if it was the last one used: a fifth size pushes out the
    // first.
    if (rasters.size() == keptRasters)
        rasters.pop_front();
    return rasters.emplace_back(std::move(raster));
}

} // namespace Platform
