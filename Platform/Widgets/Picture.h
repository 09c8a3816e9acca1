#pragma once

#include "Platform/Widgets/PaintedGraphic.h"
#include "Platform/Widgets/Sprite.h"

namespace Platform {

/// Shows a sprite, multiplied by its colour. Without a sprite it shows nothing.
class Picture : public PaintedGraphic {
    Q_OBJECT
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY spriteChanged)
    Q_PROPERTY(bool hasSprite READ HasSprite NOTIFY spriteChanged)
    /// Fits the sprite into the item without distorting it.
    Q_PROPERTY(bool keepAspect MEMBER keepAspect NOTIFY lookChanged)
    /// Covers the item without distorting the sprite, and cuts off what sticks out.
    Q_PROPERTY(bool crop MEMBER crop NOTIFY lookChanged)
    /// The width of a border of the sprite that keeps its size while the middle stretches.
    Q_PROPERTY(double slice MEMBER slice NOTIFY lookChanged)
    /// Repeats the sprite at its natural size.
    Q_PROPERTY(bool tiled MEMBER tiled NOTIFY lookChanged)

public:
    explicit Picture(QQuickItem* parent = nullptr);

    QString Source() const { return sourceName; }
    /// Shows a shipped picture; see `Sprite::FromContent`. An empty name shows nothing.
    void SetSource(const QString& name);

    Sprite GetSprite() const { return ownSprite; }
    void SetSprite(const Sprite& value);
    /// While it is not null, this sprite is shown in place of the picture's own.
    void SetOverrideSprite(const Sprite& value);
    Sprite ShownSprite() const { return overrideSprite ? overrideSprite : ownSprite; }
    bool HasSprite() const { return !ShownSprite().IsNull(); }

Q_SIGNALS:
    void spriteChanged();

protected:
    QRectF PaintedArea() const override;
    void Paint(QPainter& painter) const override;
    QImage Whole(QSize pixels) const override;

private:
    void OnSpriteChanged();
    QRectF SpriteArea() const;
    void PaintSliced(QPainter& painter) const;
    void PaintTiled(QPainter& painter) const;
    QImage Tinted(const QPainter& painter, QSizeF points) const;
    QImage Tinted(QSize pixels) const;

    QString sourceName;
    Sprite ownSprite;
    Sprite overrideSprite;
    bool keepAspect = true;
    bool crop = false;
    bool tiled = false;
    double slice = 0;
};

} // namespace Platform
