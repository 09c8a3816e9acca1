#pragma once

#include "Platform/Services/Local/LocalStore.h"
#include "Platform/Services/Reporting/LocalCloudAnalytics.h"

namespace Testing {

/// The parameters of each event of this name that the cloud's analytics have been sent, oldest first.
inline std::vector<Platform::JsonTree> ReportedEvents(const QString& event)
{
    std::vector<Platform::JsonTree> reports;
    for (const auto& [name, details] : Platform::LocalStore::Journal(Platform::LocalCloudAnalytics::eventJournal)) {
        if (name == event)
            reports.push_back(details);
    }
    return reports;
}

} // namespace Testing
