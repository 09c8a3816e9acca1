#pragma once

#include "Platform/Data/Json.h"
#include "Runtime/BaseService.h"
#include "Runtime/RemoteConfig/InvariantText.h"
#include "Runtime/RemoteConfig/RemoteConfigKey.h"

#include <map>
#include <optional>
#include <set>

namespace Vorlane {

/// Answers configuration values by key: from the debug overrides in debug mode, else from what the cloud has sent,
/// else from the defaults. A text that is empty or does not parse gives the caller's fallback.
class RemoteConfigController : public BaseService<RemoteConfigController> {
public:
    /// None for an unknown key, and for every key until the service is usable.
    static std::optional<QString> GetRCValue(const RemoteConfigKey& key);

    static QString GetRCValueStr(const RemoteConfigKey& key, const QString& fallback = {});

    /// Reads a truth value, a number or the name of an enumeration's member.
    template <class T>
    static T GetRCValueForGeneric(const RemoteConfigKey& key, T fallback)
    {
        const std::optional<T> value = ParseInvariant<T>(GetRCValueStr(key));
        if (!value)
            WarnIfSet(key);
        return value.value_or(fallback);
    }

    /// Reads the text as JSON into a new `T`. An error is logged; it and "null" give the fallback.
    template <class T>
    static T GetRCValueForObject(const RemoteConfigKey& key, T fallback = {},
                                 JsonCollections collections = JsonCollections::Append)
    {
        std::optional<T> value;
        return TryReadJson(key, Slot::Of(value), collections) && value ? std::move(*value) : std::move(fallback);
    }

    /// The same, by the name under which lists, maps and numbers are read.
    template <class T>
    static T GetRCValueForStruct(const RemoteConfigKey& key, T fallback = {})
    {
        return GetRCValueForObject(key, std::move(fallback));
    }

    /// Gives a key another default for the rest of the run, before or after the set-up.
    static void OverrideDefault(const RemoteConfigKey& key, const QString& text);

protected:
    Task<> SetupInternal() override;
    Task<> InitializeInternal() override;

private:
    /// Once a run for each key, since some are read with every roll.
    static void WarnIfSet(const RemoteConfigKey& key);
    static bool TryReadJson(const RemoteConfigKey& key, Slot value, JsonCollections collections);

    std::map<QString, QString> RCValuesDefaults;
    std::set<QString> unreadableKeys;
};

} // namespace Vorlane
