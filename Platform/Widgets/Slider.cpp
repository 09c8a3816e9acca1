/*
 * Maps a finger's place to a number in a range. The number is stored as it was set, and Allowed
 * applies rounding and range at each read: 5 set while the maximum is 1 reads as 1, and as 5 once
 * the maximum is 10.
 */
#include "Platform/Widgets/Slider.h"

#include "Platform/Engine/TemplateType.h"

namespace Platform {

namespace {

constexpr double dragThreshold = 4;

} // namespace

Slider::Slider(QQuickItem* parent) : Control(parent) {}

double Slider::Allowed(double value) const
{
    // The inner max keeps the bounds in order, as std::clamp requires; a maximum below the minimum
    // yields the minimum.
    return std::clamp(wholeNumbers ? std::round(value) : value, lowest, std::max(lowest, highest));
}

void Slider::SetValue(double value)
{
    // Compares allowed values, so with whole numbers a step from 3.2 to 3.4 raises nothing.
    const double before = Value();
    SetValueWithoutNotify(value);
    if (Value() != before)
        ValueChanged.Raise(Value());
}

void Slider::SetValueWithoutNotify(double value)
{
    if (std::exchange(wanted, value) != value)
        Q_EMIT changed();
}

void Slider::SetRange(double minimum, double maximum)
{
    lowest = minimum;
    highest = maximum;
    Q_EMIT changed();
}

void Slider::SetWholeNumbers(bool value)
{
    wholeNumbers = value;
    Q_EMIT changed();
}

double Slider::Progress() const
{
    return highest > lowest ? (Value() - lowest) / (highest - lowest) : 0;
}

void Slider::mousePressEvent(QMouseEvent* event)
{
    Control::mousePressEvent(event);
    pressPoint = event->position();
}

void Slider::OnDragged(QPointF point)
{
    // A drag up or down is left to the scroll view around the slider.
    const QPointF moved = point - pressPoint;
    if (std::abs(moved.x()) > std::max(dragThreshold, std::abs(moved.y())))
        setKeepMouseGrab(true);
    if (keepMouseGrab())
        OnClicked(point);
}

void Slider::OnClicked(QPointF point)
{
    // With a width of 220 and a handle of 20, x = 60 gives (60 - 10) / 200 = 0.25. Points past the
    // ends are clamped by Allowed.
    const double share = (point.x() - handleSize / 2) / std::max(width() - handleSize, 1.0);
    SetValue(Allowed(std::lerp(lowest, highest, share)));
}

TEMPLATE_TYPE(Slider);

} // namespace Platform

#include "moc_Slider.cpp"
