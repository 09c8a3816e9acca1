#pragma once

#include "Platform/Services/Reporting/CloudAnalytics.h"

namespace Platform {

/// Writes to two journals of the local store: events with their parameters, and user properties with their value.
class LocalCloudAnalytics final : public CloudAnalytics {
public:
    static constexpr auto eventJournal = "analytics.events";
    static constexpr auto propertyJournal = "analytics.properties";

    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void SetUserId(const QString& id) override;
    void SetUserProperty(const QString& name, const QString& value) override;
    void LogEvent(const QString& name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    bool collecting = true;
};

} // namespace Platform
