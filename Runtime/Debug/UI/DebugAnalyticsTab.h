#pragma once

#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Runtime/Analytics/AnalyticsEventParamenter.h"
#include "Runtime/Analytics/AnalyticsService.h"
#include "Runtime/Debug/UI/OverlayTab.h"
#include "Runtime/Statistics/PlayerSegments.h"

namespace Vorlane {

/// The player's segments and personas, and a list for the events that it is told of.
class DebugAnalyticsTab : public OverlayTab {
    Q_OBJECT

public:
    /// Throws when the template left the segments' label out.
    void HandlePlayerSegmentChanged(KTR_Lifecycle lifecycle, KTR_Engagement engagement);
    void HandleEventSent(AnalyticsService service, const QString& eventName, const AnalyticsParameters& parameters);
    void HandlePropertySent(AnalyticsService service, VL_Analytics_Property property, const QString& value);
    void OnActivate() override;

    TEMPLATE_REF(Platform::Label, txtEvents)
    TEMPLATE_REF(Platform::Label, txtSegment)
    TEMPLATE_REF(Platform::Button, btnShowPersonnas)

protected:
    void OnCreated() override;

private:
    void AddLine(AnalyticsService service, const QString& name, const QString& parameters, const QString& color);
};

} // namespace Vorlane
