#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/Analytics/AnalyticsService.h"

#include <map>

namespace Vorlane {

/// How one event of the enum `T` is sent.
template <class T>
struct AnalyticsEventConfig {
    T Event{};
    /// Sent at most once per installation.
    bool Single = false;
    int targetServicesMask = static_cast<int>(AnalyticsService::Appsflyer);

    std::vector<AnalyticsService> TargetServices() const { return ServicesIn(targetServicesMask); }

    RECORD_FIELDS(Event, Single, targetServicesMask)
};

/// The providers of each event, by the event's name.
using EventTargetTable = std::map<QString, std::vector<AnalyticsService>>;

/// Of several entries for one event, the first counts.
template <class Config>
void AddEventTargets(EventTargetTable& table, const std::vector<Config>& configs)
{
    for (const Config& config : configs)
        table.emplace(ToString(config.Event), config.TargetServices());
}

} // namespace Vorlane
