#include "Platform/Widgets/Panel.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace Platform {

namespace {

constexpr int shadowLayers = 12;
/// How far the shadow falls, as a share of its blur.
constexpr double shadowDrop = 1.0 / 3;

} // namespace

Panel::Panel(QQuickItem* parent)
    : PaintedGraphic(parent), borderColor(Theme::Color("outline")), shadowColor(Theme::Color("shadow"))
{
    connect(this, &Panel::radiusChanged, this, &QQuickItem::update);
}

void Panel::SetBorderColor(const QColor& value)
{
    if (std::exchange(borderColor, value) != value)
        Q_EMIT lookChanged();
}

void Panel::SetGradient(const QGradientStops& value)
{
    stops = value;
    update();
}

QVariantList Panel::GradientColors() const
{
    QVariantList colors;
    for (const auto& stop : stops)
        colors.append(stop.second);
    return colors;
}

void Panel::SetGradientColors(const QVariantList& colors)
{
    const double last = std::max<double>(colors.size() - 1, 1);
    QGradientStops spaced;
    for (const QVariant& each : colors)
        spaced.append({spaced.size() / last, each.value<QColor>()});
    SetGradient(spaced);
}

QRectF Panel::PaintedArea() const
{
    const auto shows = [](const QColor& color, double extent) { return extent > 0 && color.alpha() > 0; };
    const bool fills =
        Color().alpha() > 0 &&
        (stops.isEmpty() || std::ranges::any_of(stops, [](const auto& stop) { return stop.second.alpha() > 0; }));
    // A clear panel, as one that only stops taps is, needs no drawing at all.
    if (size().isEmpty() || !(fills || shows(borderColor, borderWidth) || shows(shadowColor, shadowBlur)))
        return {};
    const double reach = std::ceil(shadowBlur * (1 + shadowDrop));
    return boundingRect().adjusted(-reach, -reach, reach, reach);
}

std::optional<double> Panel::CornerReach() const
{
    if (!stops.isEmpty())
        return std::nullopt;
    // The shadow's innermost layer is both inset and dropped.
    return -PaintedArea().left() + std::max(cornerRadius, borderWidth) + 2 * shadowBlur * shadowDrop;
}

Qt::Orientations Panel::EvenAlong() const
{
    const bool square = cornerRadius <= 0 || roundedCorners == 0;
    const bool plain = (borderWidth <= 0 || borderColor.alpha() == 0) && (shadowBlur <= 0 || shadowColor.alpha() == 0);
    if (stops.isEmpty() || !square || !plain)
        return {};
    // A gradient that runs straight down or across changes along that direction only.
    constexpr double straight = 1e-9;
    const double angle = qDegreesToRadians(gradientAngle);
    if (std::abs(std::sin(angle)) < straight)
        return Qt::Horizontal;
    if (std::abs(std::cos(angle)) < straight)
        return Qt::Vertical;
    return {};
}

void Panel::Paint(QPainter& painter) const
{
    if (shadowBlur > 0)
        PaintShadow(painter);
    else // With nothing below it, the fill need not be blended.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Under an opaque border the fill stops short, so that it does not fringe the border's smoothed edge.
    painter.fillPath(Outline(borderColor.alpha() == 255 ? -borderWidth / 2 : 0), FillBrush());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (borderWidth > 0)
        painter.strokePath(Outline(-borderWidth / 2), QPen(borderColor, borderWidth));
}

QPainterPath Panel::Outline(double outset) const
{
    const QRectF box = boundingRect().adjusted(-outset, -outset, outset, outset);
    const double diameter = std::max(0.0, std::min({2 * (cornerRadius + outset), box.width(), box.height()}));
    const auto arc = [&](Corner corner) { return roundedCorners & corner ? diameter : 0.0; };
    const double topLeft = arc(TopLeftCorner), topRight = arc(TopRightCorner);
    const double bottomLeft = arc(BottomLeftCorner), bottomRight = arc(BottomRightCorner);

    QPainterPath path({box.left(), box.top() + topLeft / 2});
    const auto turn = [&path](double left, double top, double across, int startAngle) {
        if (across > 0)
            path.arcTo(left, top, across, across, startAngle, -90);
        else
            path.lineTo(left, top);
    };
    turn(box.left(), box.top(), topLeft, 180);
    turn(box.right() - topRight, box.top(), topRight, 90);
    turn(box.right() - bottomRight, box.bottom() - bottomRight, bottomRight, 0);
    turn(box.left(), box.bottom() - bottomLeft, bottomLeft, 270);
    path.closeSubpath();
    return path;
}

QBrush Panel::FillBrush() const
{
    if (stops.isEmpty())
        return Color();
    const double angle = qDegreesToRadians(gradientAngle);
    const QPointF half(std::sin(angle) * width() / 2, std::cos(angle) * height() / 2);
    QLinearGradient ramp(boundingRect().center() - half, boundingRect().center() + half);
    for (const auto& [position, stopColor] : stops)
        ramp.setColorAt(position, Multiplied(stopColor, Color()));
    return ramp;
}

// Layers, ever further apart, fade out as a blur does and need no shader. Each one replaces the fainter one around it,
// which is far cheaper than blending them.
void Panel::PaintShadow(QPainter& painter) const
{
    const double clearness = 1 - shadowColor.alphaF() / shadowLayers;
    QColor layer = shadowColor;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int index = shadowLayers; index >= 1; --index) {
        const double spread = std::pow(static_cast<double>(index) / shadowLayers, 1.5) * (1 + shadowDrop) - shadowDrop;
        layer.setAlphaF(static_cast<float>(1 - std::pow(clearness, shadowLayers - index + 1)));
        painter.fillPath(Outline(shadowBlur * spread).translated(0, shadowBlur * shadowDrop), layer);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

TEMPLATE_TYPE(Panel);

} // namespace Platform

#include "moc_Panel.cpp"
