#pragma once

#include "Platform/Engine/Event.h"

#include <QMargins>
#include <QSize>
#include <QString>

class QQuickItem;

namespace Platform {

/// The simulated screen.
struct ScreenMetrics {
    /// The density at which a point is a pixel.
    static constexpr double baseDpi = 160;

    QSize pixels{1170, 2532};
    double dpi = 480;
    /// The bands that a notch or the system's bars cover, in pixels.
    QMargins unsafePixels;

    double PixelsPerPoint() const { return dpi / baseDpi; }
    QSizeF Points() const { return QSizeF(pixels) / PixelsPerPoint(); }
};

/// The screen as it stands in the window, scaled to fit.
namespace Stage {

/// Raised when the window shows the screen at another size, so that pictures can be drawn sharp again.
inline Event<> ScaleChanged;

/// The parent of all root objects, as large as the screen in points.
QQuickItem* Root();
const ScreenMetrics& Screen();
/// Where the shipped content lies.
const QString& ContentFolder();
/// How many of the monitor's pixels one unit of the item's canvas covers, whatever tweens do to the item.
double DevicePixelsPerUnit(const QQuickItem* item);

} // namespace Stage
} // namespace Platform
