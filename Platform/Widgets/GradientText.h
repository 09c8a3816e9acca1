#pragma once

#include "Platform/Widgets/PaintedGraphic.h"

namespace Platform {

class Label;

/// Paints the text of the label that it is a child of, on one line from the left, with a colour in each corner:
///
///     Label { text: "Sale"; wrap: false; GradientText { id: lettering } }
///
/// The label still chooses the words, the font and the room, and its own letters become transparent.
class GradientText : public PaintedGraphic {
    Q_OBJECT

public:
    struct Corners {
        QColor topLeft = Qt::white;
        QColor topRight = Qt::white;
        QColor bottomLeft = Qt::white;
        QColor bottomRight = Qt::white;
    };

    using PaintedGraphic::PaintedGraphic;

    void SetCorners(const Corners& value);
    void SetOutlineColor(const QColor& value);

protected:
    void componentComplete() override;
    QRectF PaintedArea() const override;
    void Paint(QPainter& painter) const override;

private:
    Label* label = nullptr;
    Corners corners;
    QColor outline = Qt::transparent;
};

} // namespace Platform
