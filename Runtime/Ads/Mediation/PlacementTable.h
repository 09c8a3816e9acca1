#pragma once

#include <QString>

#include <vector>

namespace Vorlane::Ads::Mediation::Config {

/// Values by placement key, in the configured order.
template <class Value>
using PlacementTable = std::vector<std::pair<QString, Value>>;

/// The placement's own entry, even an empty one; else the entry "default"; else an empty value.
template <class Value>
Value Lookup(const PlacementTable<Value>& table, const QString& placement)
{
    for (const QString& wanted : {placement, QString("default")}) {
        for (const auto& [key, value] : table) {
            if (key == wanted)
                return value;
        }
    }
    return {};
}

} // namespace Vorlane::Ads::Mediation::Config
