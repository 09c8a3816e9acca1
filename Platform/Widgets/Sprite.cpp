#include "Platform/Widgets/Sprite.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/PerRun.h"
#include "Platform/Engine/Stage.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <deque>

namespace Platform {

namespace {

constexpr std::size_t keptRasters = 4;

struct ShippedSprites {
    std::map<QString, Sprite> byName;
};

} // namespace

struct Sprite::Artwork {
    QImage bitmap;
    QSvgRenderer drawing;
    std::deque<QImage> rasters;
};

Sprite Sprite::FromBytes(const QByteArray& bytes)
{
    auto decoded = std::make_shared<Artwork>();
    const bool isValid =
        IsBitmap(bytes) ? decoded->bitmap.loadFromData(bytes) : bytes.contains("<svg") && decoded->drawing.load(bytes);
    Sprite sprite;
    if (isValid)
        sprite.artwork = std::move(decoded);
    return sprite;
}

bool Sprite::IsBitmap(const QByteArray& bytes)
{
    return bytes.startsWith("\x89PNG") || bytes.startsWith("\xFF\xD8");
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
    return artwork->bitmap.isNull() ? artwork->drawing.defaultSize() : artwork->bitmap.size();
}

QImage Sprite::Rasterize(QSize pixels) const
{
    if (!artwork || pixels.isEmpty())
        return {};
    auto& rasters = artwork->rasters;
    if (const auto kept = std::ranges::find(rasters, pixels, &QImage::size); kept != rasters.end())
        return *kept;

    QImage raster(pixels, QImage::Format_ARGB32_Premultiplied);
    raster.fill(Qt::transparent);
    QPainter painter(&raster);
    if (artwork->bitmap.isNull())
        artwork->drawing.render(&painter);
    else
        painter.drawImage(0, 0, artwork->bitmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.end();

    if (rasters.size() == keptRasters)
        rasters.pop_front();
    return rasters.emplace_back(std::move(raster));
}

} // namespace Platform
