/*
 * Answers questions about the simulated screen from the current engine, and combines its scales
 * into a pixel density.
 */
#include "Platform/Engine/Stage.h"

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/ScreenCanvas.h"

#include <QQuickWindow>

namespace Platform::Stage {

QQuickItem* Root()
{
    return Engine::Current().Root();
}

const ScreenMetrics& Screen()
{
    return Engine::Current().Setup().screen;
}

const QString& ContentFolder()
{
    return Engine::Current().Setup().contentFolder;
}

double DevicePixelsPerUnit(const QQuickItem* item)
{
    const ScreenCanvas* canvas = ScreenCanvas::Around(item);
    // Without a canvas a unit is a point. A factor of 6 at 3 pixels per point makes 2 points; a
    // root scale of 0.5 and a device ratio of 2 then give 2 device pixels.
    const double pointsPerUnit = canvas ? canvas->ScaleFactor() / Screen().PixelsPerPoint() : 1;
    return pointsPerUnit * Root()->scale() * Root()->window()->effectiveDevicePixelRatio();
}

} // namespace Platform::Stage
