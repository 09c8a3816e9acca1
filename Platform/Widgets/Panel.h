#pragma once

#include "Platform/Widgets/PaintedGraphic.h"

#include <QGradientStops>
#include <QVariantList>

class QPainterPath;

namespace Platform {

/// A rounded rectangle, with a gradient, a border and a soft shadow where the template asks for them.
class Panel : public PaintedGraphic {
    Q_OBJECT
    Q_PROPERTY(double radius MEMBER cornerRadius NOTIFY radiusChanged)
    /// The corners that are rounded: a combination of `Corner` values.
    Q_PROPERTY(int corners MEMBER roundedCorners NOTIFY lookChanged)
    Q_PROPERTY(double borderWidth MEMBER borderWidth NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor MEMBER borderColor NOTIFY lookChanged)
    /// Evenly spaced colours. They are multiplied by the panel's colour.
    Q_PROPERTY(QVariantList gradient READ GradientColors WRITE SetGradientColors)
    /// 0 runs from top to bottom, 90 from left to right.
    Q_PROPERTY(double gradientAngle MEMBER gradientAngle NOTIFY lookChanged)
    Q_PROPERTY(double shadowBlur MEMBER shadowBlur NOTIFY lookChanged)
    Q_PROPERTY(QColor shadowColor MEMBER shadowColor NOTIFY lookChanged)

public:
    enum Corner {
        TopLeftCorner = 1,
        TopRightCorner = 2,
        BottomRightCorner = 4,
        BottomLeftCorner = 8,
        TopCorners = TopLeftCorner | TopRightCorner,
        BottomCorners = BottomLeftCorner | BottomRightCorner,
        LeftCorners = TopLeftCorner | BottomLeftCorner,
        RightCorners = TopRightCorner | BottomRightCorner,
        AllCorners = TopCorners | BottomCorners,
    };
    Q_ENUM(Corner)

    explicit Panel(QQuickItem* parent = nullptr);

    QColor BorderColor() const { return borderColor; }
    void SetBorderColor(const QColor& value);

    const QGradientStops& Gradient() const { return stops; }
    void SetGradient(const QGradientStops& value);
    void SetGradient(const QColor& first, const QColor& second) { SetGradient({{0, first}, {1, second}}); }

Q_SIGNALS:
    void radiusChanged();

protected:
    QRectF PaintedArea() const override;
    void Paint(QPainter& painter) const override;
    std::optional<double> CornerReach() const override;
    Qt::Orientations EvenAlong() const override;

private:
    QVariantList GradientColors() const;
    void SetGradientColors(const QVariantList& colors);
    QPainterPath Outline(double outset) const;
    QBrush FillBrush() const;
    void PaintShadow(QPainter& painter) const;

    double cornerRadius = 0;
    int roundedCorners = AllCorners;
    double borderWidth = 0;
    QColor borderColor;
    QGradientStops stops;
    double gradientAngle = 0;
    double shadowBlur = 0;
    QColor shadowColor;
};

} // namespace Platform
