#pragma once

#include "Platform/Engine/Node.h"

#include <QColor>

namespace Platform {

/// Something that is drawn in a colour: a label, a picture or a panel.
class Graphic : public Node {
    Q_OBJECT
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
    Q_PROPERTY(bool blocksInput READ BlocksInput WRITE SetBlocksInput)

public:
    explicit Graphic(QQuickItem* parent = nullptr);

    QColor Color() const { return tint; }
    void SetColor(const QColor& value);
    /// Changes only the alpha of the colour. Unlike the opacity, it leaves the children as they are.
    void SetColorAlpha(double alpha);

    /// Whether taps and the wheel stop here rather than reach what lies below. Off by default.
    bool BlocksInput() const { return blocking; }
    void SetBlocksInput(bool value);

Q_SIGNALS:
    void colorChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QColor tint = Qt::white;
    bool blocking = false;
};

/// The two colours multiplied channel by channel, alpha included.
QColor Multiplied(const QColor& first, const QColor& second);

} // namespace Platform
