#pragma once

#include "Platform/Widgets/Graphic.h"

#include <QImage>

#include <optional>

class QPainter;

namespace Platform {

/// A graphic painted at the resolution of the display, whenever its look, its size or that resolution changes.
class PaintedGraphic : public Graphic {
    Q_OBJECT
    Q_PROPERTY(double fillAmount READ FillAmount WRITE SetFillAmount NOTIFY fillAmountChanged)
    Q_PROPERTY(FillMethod fillMethod MEMBER fillMethod NOTIFY lookChanged)
    /// Painted while it is still hidden, as a graphic that is costly to paint and shows all at once is, so that the
    /// frame that shows it has only to draw it.
    Q_PROPERTY(bool paintAhead MEMBER paintsAhead)

public:
    /// Where a partial fill grows from: the left, the bottom, or clockwise from twelve o'clock.
    enum FillMethod { Horizontal, Vertical, Radial };
    Q_ENUM(FillMethod)

    explicit PaintedGraphic(QQuickItem* parent = nullptr);

    /// Until `ReleasePainting`, no graphic under `root` paints, so that a screen can be laid out in one frame and
    /// painted in the next. Those that were asked meanwhile paint once it is released.
    static void HoldPainting(QQuickItem* root);
    static void ReleasePainting(QQuickItem* root);

    /// The share that is drawn, from 0 to 1.
    double FillAmount() const { return filled; }
    void SetFillAmount(double value);

Q_SIGNALS:
    void fillAmountChanged();
    void lookChanged();

protected:
    /// The area to paint, in the item's coordinates. Empty when there is nothing to show.
    virtual QRectF PaintedArea() const = 0;
    /// Paints in the item's coordinates.
    virtual void Paint(QPainter& painter) const = 0;
    /// For a graphic that is even along its sides and in its middle: how far its corners reach into the area. Only they
    /// are painted then, and what lies between them is stretched. 0 for an area that is all of one colour.
    virtual std::optional<double> CornerReach() const { return std::nullopt; }
    /// The axes along which the graphic does not change, as a gradient across them does not: a line of one pixel is
    /// painted and stretched along them.
    virtual Qt::Orientations EvenAlong() const { return {}; }
    /// For a graphic whose look is an image it already holds: that image at `pixels`, which cover all of the area. It
    /// is shown as it is, without being painted again. Null where the graphic has to be painted.
    virtual QImage Whole(QSize /*pixels*/) const { return {}; }

    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;

private:
    /// Of the `whole` pixels that the area covers, the image holds all, or only the corners.
    QImage Render(const QRectF& area, QSize whole, QSize kept) const;
    void EraseUnfilled(QPainter& painter, const QRectF& area) const;

    double filled = 1;
    FillMethod fillMethod = Horizontal;
    bool IsHeld() const;

    bool paintWhenShown = false;
    bool paintsAhead = false;
};

} // namespace Platform
