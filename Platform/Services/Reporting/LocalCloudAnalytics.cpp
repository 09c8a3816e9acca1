/*
 * Turns analytics calls into entries of two local journals, one for events and one for properties.
 * A user id takes the property path, so a single flag gates all three calls, and what arrives
 * while collection is off is dropped, not held back.
 */
#include "Platform/Services/Reporting/LocalCloudAnalytics.h"

#include "Platform/Services/Local/LocalStore.h"

namespace Platform {

std::unique_ptr<CloudAnalytics> CloudAnalytics::CreateLocal()
{
    return std::make_unique<LocalCloudAnalytics>();
}

void LocalCloudAnalytics::SetUserId(const QString& id)
{
    SetUserProperty("user_id", id);
}

void LocalCloudAnalytics::SetUserProperty(const QString& name, const QString& value)
{
    if (collecting)
        LocalStore::Record(propertyJournal, name, value);
}

void LocalCloudAnalytics::LogEvent(const QString& name, const std::vector<AnalyticsParameter>& parameters)
{
    if (!collecting)
        return;
    JsonTree details = JsonTree::object();
    // Details are keyed by parameter name, so a repeated name keeps only its last value.
    for (const AnalyticsParameter& parameter : parameters)
        details[parameter.name.toStdString()] =
            std::visit([](const auto& value) { return JsonTree(value); }, parameter.value);
    LocalStore::Record(eventJournal, name, details);
}

} // namespace Platform
