/*
 * Keeps a table from names to shipped pictures and serves them to a QML engine as images.
 * AddressOf builds an address from a name; when a text asks for that address, the engine hands the
 * name to requestImage, which looks it up and rasterizes the picture. A name that was not added
 * gives a null image.
 */
#include "Platform/Widgets/InlineSprites.h"

#include "Platform/Engine/PerRun.h"
#include "Platform/Widgets/Sprite.h"

#include <QQmlEngine>
#include <QQuickImageProvider>

#include <map>

namespace Platform::InlineSprites {

namespace {

constexpr auto providerName = "sprite";
/// A picture drawn within a line is small, and is drawn this many times over so that it stays sharp when scaled up.
constexpr int oversampling = 4;
constexpr int fallbackPixels = 64;

std::map<QString, QString>& Pictures()
{
    return PerRun<std::map<QString, QString>>();
}

class Provider final : public QQuickImageProvider {
public:
    Provider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override
    {
        QImage image;
        if (const std::optional<QString> picture = PictureOf(id)) {
            const Sprite sprite = Sprite::FromContent(*picture);
            const QSize natural = sprite.Size().toSize() * oversampling;
            // A request counts only if both its sides are above 0. Otherwise a picture of 16 by 16
            // is drawn at 64 by 64, and one with no natural size at the fallback.
            const QSize pixels = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize
                                 : natural.isEmpty() ? QSize(fallbackPixels, fallbackPixels)
                                                     : natural;
            if (sprite)
                image = sprite.Rasterize(pixels);
        }
        if (size)
            *size = image.size();
        return image;
    }
};

} // namespace

void Add(const QString& name, const QString& contentPicture)
{
    Pictures()[name] = contentPicture;
}

std::optional<QString> PictureOf(const QString& name)
{
    // Uses find because the index operator would add an empty entry for an unknown name.
    const auto found = Pictures().find(name);
    return found == Pictures().end() ? std::nullopt : std::optional(found->second);
}

QString AddressOf(const QString& name)
{
    return QString("image://") + providerName + "/" + name;
}

void ProvideTo(QQmlEngine& engine)
{
    // The engine takes ownership of the provider, so nothing here deletes it.
    if (!engine.imageProvider(providerName))
        engine.addImageProvider(providerName, new Provider());
}

} // namespace Platform::InlineSprites
