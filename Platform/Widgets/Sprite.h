#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <memory>

namespace Platform {

/// An immutable picture that is cheap to copy. An SVG stays a drawing, and so is sharp at every size.
class Sprite {
public:
    Sprite() = default;

    /// Decodes SVG, PNG or JPEG. The sprite is null when the bytes are none of these, and null with a warning when a
    /// bitmap is larger than 4096 pixels on a side or a drawing has more than 10,000 shapes.
    static Sprite FromBytes(const QByteArray& bytes);
    /// Decodes as `FromBytes` does, on any thread and without a warning of its own: null wherever `FromBytes` would
    /// give a null sprite or warn, so that decoding those again on the main thread tells why. The sprite is for the
    /// main thread.
    static Sprite FromBytesQuietly(const QByteArray& bytes);
    /// Whether the bytes begin as PNG or JPEG do.
    static bool IsBitmap(const QByteArray& bytes);
    /// Decodes PNG or JPEG on any thread, without a word: null wherever `FromBytes` would give a null sprite or
    /// warn. For `FromBitmap`.
    static QImage DecodeBitmap(const QByteArray& bytes);
    /// What `DecodeBitmap` made, as `FromBytes` would have made it of those bytes: null for a null image.
    static Sprite FromBitmap(QImage bitmap);
    /// A shipped picture: "Icons/close" is Content/Pictures/Icons/close.svg. Warns when there is none.
    static Sprite FromContent(const QString& name);

    bool IsNull() const { return !artwork; }
    explicit operator bool() const { return !IsNull(); }
    bool operator==(const Sprite&) const = default;

    /// The natural size, in points.
    QSizeF Size() const;
    /// The picture stretched to `pixels`. Recently used sizes are kept.
    QImage Rasterize(QSize pixels) const;

private:
    struct Artwork;
    std::shared_ptr<Artwork> artwork;
};

} // namespace Platform
