#pragma once

#include "Platform/Data/DataError.h"
#include "Platform/Data/Format.h"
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

/// The entries of a settings list by their key, for editing. Throws `DataError` for a key with two entries.
template <class Config, class Key, class Owner>
std::map<Key, Config> IndexBy(const std::vector<Config>& configs, Key Owner::* key)
{
    std::map<Key, Config> index;
    for (const Config& config : configs) {
        if (!index.emplace(config.*key, config).second)
            throw DataError(Format("The analytics settings have two entries for {0}", config.*key));
    }
    return index;
}

/// The list that an edited index stands for, in the order of its keys.
template <class Key, class Config>
std::vector<Config> ValuesOf(const std::map<Key, Config>& index)
{
    std::vector<Config> configs;
    configs.reserve(index.size());
    for (const auto& [key, config] : index)
        configs.push_back(config);
    return configs;
}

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
