/*
 * Keeps configuration values as JSON text, so that text stored by Set comes back unchanged from
 * TryGetRcValue.
 */
#include "Runtime/RemoteConfig/RemoteConfigDictionary.h"

#include "Platform/Data/Json.h"

namespace Vorlane {

std::optional<QString> RemoteConfigDictionary::TryGetRcValue(const RemoteConfigKey& key) const
{
    const auto found = parameters.find(key.Key);
    if (found == parameters.end())
        return std::nullopt;
    const QString& json = found->second.text;
    // The stored text 5 is returned as it is, while "abc" loses its quotes.
    return json.startsWith('"') ? FromJson<QString>(json) : json;
}

void RemoteConfigDictionary::Set(const RemoteConfigKey& key, const QString& text)
{
    parameters[key.Key] = {ToJson(text)};
}

} // namespace Vorlane
