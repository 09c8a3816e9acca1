/*
 * Applies the device's scale factor to the canvas on start, and again at each DPI event while
 * enabled, then passes the new factor on to its own subscribers.
 */
#include "Runtime/Misc/UI/CanvasAutoScaler.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/DPI/ScaleFactorUtilities.h"
#include "Runtime/VorlaneAdapter.h"

namespace Vorlane {

TEMPLATE_TYPE(CanvasAutoScaler);

void CanvasAutoScaler::OnEnabled()
{
    VorlaneAdapter::OnDpiChangedEvent.Subscribe(this, &CanvasAutoScaler::UpdateScaleFactor);
}

void CanvasAutoScaler::OnDisabled()
{
    VorlaneAdapter::OnDpiChangedEvent.Unsubscribe(this);
}

void CanvasAutoScaler::UpdateScaleFactor()
{
    const double factor = ScaleFactorUtilities::ScaleFactor();
    // An unchanged factor raises no event, which spares the subscribers a needless layout.
    if (qFuzzyCompare(canvasScaler()->ScaleFactor(), factor))
        return;
    canvasScaler()->SetScaleFactor(factor);
    // Raised after the canvas has taken the factor, so that subscribers who read it from there see
    // the new one.
    OnScaleFactorChanged.Raise(factor);
}

} // namespace Vorlane

#include "moc_CanvasAutoScaler.cpp"
