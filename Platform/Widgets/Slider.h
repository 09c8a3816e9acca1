#pragma once

#include "Platform/Widgets/Control.h"

namespace Platform {

/// Picks a number by a tap or a sideways drag.
class Slider : public Control {
    Q_OBJECT
    Q_PROPERTY(double value READ Value WRITE SetValue NOTIFY changed)
    Q_PROPERTY(double minValue MEMBER lowest NOTIFY changed)
    Q_PROPERTY(double maxValue MEMBER highest NOTIFY changed)
    Q_PROPERTY(bool wholeNumbers MEMBER wholeNumbers NOTIFY changed)
    /// The handle's centre stays half of this away from both ends.
    Q_PROPERTY(double handleSize MEMBER handleSize NOTIFY handleSizeChanged)
    /// The value's place in the range, from 0 to 1.
    Q_PROPERTY(double progress READ Progress NOTIFY changed)

public:
    explicit Slider(QQuickItem* parent = nullptr);

    QAccessible::Role AccessibleRole() const override { return QAccessible::Slider; }
    /// A tap sets the value under the finger, which a press has not.
    bool IsPressable() const override { return false; }

    Event<double> ValueChanged;

    double Value() const { return Allowed(wanted); }
    void SetValue(double value);
    void SetValueWithoutNotify(double value);
    void SetRange(double minimum, double maximum);
    void SetWholeNumbers(bool value);
    double Progress() const;

Q_SIGNALS:
    void changed();
    void handleSizeChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void OnDragged(QPointF point) override;
    void OnClicked(QPointF point) override;

private:
    double Allowed(double value) const;

    double wanted = 0;
    double lowest = 0;
    double highest = 1;
    double handleSize = 0;
    bool wholeNumbers = false;
    QPointF pressPoint;
};

} // namespace Platform
