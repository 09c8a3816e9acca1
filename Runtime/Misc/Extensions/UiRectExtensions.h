#pragma once

#include "Platform/Engine/ScreenCanvas.h"
#include "Runtime/Namespaces.h"

/// A position in a canvas is that of an item's centre, from the canvas's centre, in its units and with y up.
namespace Vorlane::UiRectExtensions {

/// The rectangle of an item or behaviour; null for anything else.
QQuickItem* RT(QObject* object);

/// Without a canvas the nearest one counts; with none at all the answer is the position on the stage.
QPointF GetPositonInCanvas(const QQuickItem* tsf, const ScreenCanvas* canvas = nullptr);
/// Changes the anchored position. With no canvas at all, nothing happens.
void SetPositionInCanvas(Node* tsf, QPointF pos, const ScreenCanvas* canvas = nullptr);

inline void SetX(QPointF& vector, double x)
{
    vector.setX(x);
}

inline void SetY(QPointF& vector, double y)
{
    vector.setY(y);
}

} // namespace Vorlane::UiRectExtensions
