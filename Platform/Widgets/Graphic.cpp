/*
 * Holds the colour and the input blocking that drawn items share. A blocking graphic accepts left
 * presses and wheel turns, which ends their way down; otherwise it ignores them and they go on to
 * the items below.
 */
#include "Platform/Widgets/Graphic.h"

#include "Platform/Engine/TemplateType.h"

namespace Platform {

Graphic::Graphic(QQuickItem* parent) : Node(parent) {}

void Graphic::SetColor(const QColor& value)
{
    if (std::exchange(tint, value) != value)
        Q_EMIT colorChanged();
}

void Graphic::SetColorAlpha(double alpha)
{
    QColor faded = tint;
    // Clamped to the range that setAlphaF takes: 1.5 becomes opaque.
    faded.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    SetColor(faded);
}

void Graphic::SetBlocksInput(bool value)
{
    blocking = value;
    setAcceptedMouseButtons(value ? Qt::LeftButton : Qt::NoButton);
}

void Graphic::mousePressEvent(QMouseEvent* event)
{
    event->setAccepted(blocking);
}

void Graphic::wheelEvent(QWheelEvent* event)
{
    event->setAccepted(blocking);
}

QColor Multiplied(const QColor& first, const QColor& second)
{
    // White leaves the other colour as it is, and two alphas of 0.5 give 0.25.
    return QColor::fromRgbF(first.redF() * second.redF(), first.greenF() * second.greenF(),
                            first.blueF() * second.blueF(), first.alphaF() * second.alphaF());
}

TEMPLATE_TYPE(Graphic);

} // namespace Platform

#include "moc_Graphic.cpp"
