#pragma once

#include <QRectF>
#include <QString>

#include <vector>

class QQuickItem;

namespace Testing {

/// A label or control as a player sees it.
struct ScreenItem {
    QString name;
    /// Of a control: that of its labels.
    QString text;
    /// In window points.
    QRectF rect;
    /// Whether a tap at its centre would reach it.
    bool tappable = false;
    /// What a screen reader calls a control.
    QString accessibleName;
};

/// Every label and control under `root` that can be seen, from the bottom to the top.
std::vector<ScreenItem> ReadScreen(QQuickItem* root);

} // namespace Testing
