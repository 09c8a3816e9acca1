/*
 * Draws a parent label's text a second time as vector shapes, so that a blend of four corner
 * colours can fill the letters. On completion the item finds its label, makes the label's own
 * letters transparent and from then on follows its text, style, font size and box. Each paint
 * takes the words and font from the label afresh, strokes the outline and then fills the letters.
 * Paint relies on a label being there; without one the painted area is empty.
 */
#include "Platform/Widgets/GradientText.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace Platform {

namespace {

constexpr double outlineWidth = 1;

QPainterPath LettersOf(const Label& label)
{
    QFont font = Theme::Font();
    font.setFamilies({Theme::FamilyFor(label.property("fontFamily").toString(), label.PlainText())});
    font.setWeight(static_cast<QFont::Weight>(label.property("fontWeight").toInt()));
    // FontSize lays out a waiting change first, so an auto-sized label gives the size it has
    // shrunk to.
    font.setPixelSize(std::max(label.FontSize(), 1));
    // Hinted advances are rounded, and would not add up to the width that the label has measured.
    font.setHintingPreference(QFont::PreferNoHinting);

    const QFontMetricsF metrics(font);
    // Centres the line in the label: a height of 40 with metrics of 24 and an ascent of 18 puts
    // the baseline at 8 + 18 = 26.
    const double baseline = (label.height() - metrics.height()) / 2 + metrics.ascent();
    QPainterPath letters;
    // Keeps overlapping strokes of a letter filled, where the default odd-even rule would leave
    // holes.
    letters.setFillRule(Qt::WindingFill);
    letters.addText(0, baseline, font,
                    metrics.elidedText(label.PlainText(), Qt::ElideRight, label.width() + outlineWidth));
    return letters;
}

/// Four pixels, stretched until their centres lie on the corners of `area`. Smoothing blends what is between them.
QBrush Blend(const GradientText::Corners& corners, const QRectF& area)
{
    QImage pixels(2, 2, QImage::Format_ARGB32);
    pixels.setPixelColor(0, 0, corners.topLeft);
    pixels.setPixelColor(1, 0, corners.topRight);
    pixels.setPixelColor(0, 1, corners.bottomLeft);
    pixels.setPixelColor(1, 1, corners.bottomRight);

    QBrush brush(pixels);
    // The last step applies first: with an area 100 wide at x 10, the pixel centres 0.5 and 1.5
    // become 0 and 1, then 10 and 110.
    brush.setTransform(
        QTransform::fromTranslate(area.x(), area.y()).scale(area.width(), area.height()).translate(-0.5, -0.5));
    return brush;
}

} // namespace

void GradientText::SetCorners(const Corners& value)
{
    corners = value;
    Q_EMIT lookChanged();
}

void GradientText::SetOutlineColor(const QColor& value)
{
    outline = value;
    Q_EMIT lookChanged();
}

void GradientText::componentComplete()
{
    PaintedGraphic::componentComplete();
    label = qobject_cast<Label*>(parentItem());
    if (!label) {
        Log::Error("A GradientText must be the child of a label");
        return;
    }
    label->SetColor(Qt::transparent);
    for (const auto changed : {&Label::textChanged, &Label::styleChanged, &Label::fontSizeChanged})
        connect(label, changed, this, &QQuickItem::update);
    for (const auto resized : {&Label::widthChanged, &Label::heightChanged})
        connect(label, resized, this, [this] { setSize(label->size()); });
    setSize(label->size());
}

QRectF GradientText::PaintedArea() const
{
    // The stroke reaches one outline width beyond the letters; the second leaves a pixel to spare
    // on each side.
    constexpr double margin = 2 * outlineWidth;
    return label ? boundingRect().adjusted(-margin, -margin, margin, margin) : QRectF();
}

void GradientText::Paint(QPainter& painter) const
{
    const QPainterPath letters = LettersOf(*label);
    // The inner half of the stroke is painted over.
    painter.strokePath(letters, QPen(outline, 2 * outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The blend spans the letters rather than the label, so a short text in a wide label still
    // shows all four colours.
    painter.fillPath(letters, Blend(corners, letters.boundingRect()));
}

TEMPLATE_TYPE(GradientText);

} // namespace Platform

#include "moc_GradientText.cpp"
