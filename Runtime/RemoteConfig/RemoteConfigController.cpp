/*
 * Fills a table of default texts at set-up and looks keys up in one source after another. The
 * typed readers go through GetRCValueStr to GetRCValue, so the order of sources is decided in one
 * place. SetupInternal has to run before the defaults can answer, and InitializeInternal waits
 * until Firebase is usable.
 */
#include "Runtime/RemoteConfig/RemoteConfigController.h"

#include "Runtime/Bridges/Firebase/FirebaseManager.h"
#include "Runtime/Debug/DebugController.h"
#include "Runtime/Misc/ProjectSettings.h"

namespace Vorlane {

std::optional<QString> RemoteConfigController::GetRCValue(const RemoteConfigKey& key)
{
    if (!instanceNotNull() || !instance().IsUsable())
        return std::nullopt;

    if (DebugController::IsDebugActive()) {
        if (auto overridden = ProjectSettings::Instance().debugRemoteConfigOverrides.TryGetRcValue(key))
            return overridden;
    }
    // Only an absent value moves on to the next source. An empty text ends the search, and
    // GetRCValueStr then gives the caller's fallback rather than the default below.
    if (auto fetched = FirebaseManager::GetRCValue(key.Key))
        return fetched;

    const auto& defaults = instance().RCValuesDefaults;
    const auto found = defaults.find(key.Key);
    return found != defaults.end() ? std::optional(found->second) : std::nullopt;
}

QString RemoteConfigController::GetRCValueStr(const RemoteConfigKey& key, const QString& fallback)
{
    const QString text = GetRCValue(key).value_or("");
    return text.isEmpty() ? fallback : text;
}

void RemoteConfigController::OverrideDefault(const RemoteConfigKey& key, const QString& text)
{
    // Written to the settings for a set-up still to come, and to the live table for one already
    // done.
    ProjectSettings::Instance().remoteConfigDefault.Set(key, text);
    if (instanceNotNull())
        instance().RCValuesDefaults[key.Key] = text;
}

Task<> RemoteConfigController::SetupInternal()
{
    const auto& shipped = ProjectSettings::Instance().remoteConfigDefault;
    for (const auto key : EnumValues<RCVorlaneInternal>())
        RCValuesDefaults[ToString(key)] = shipped.TryGetRcValue(key).value_or(GetStringValue(key));
    // Game keys have no built-in text; the empty one makes each reader use its own fallback.
    for (const auto key : EnumValues<RCGameKeys>())
        RCValuesDefaults[ToString(key)] = shipped.TryGetRcValue(key).value_or("");
    co_return;
}

Task<> RemoteConfigController::InitializeInternal()
{
    co_await FirebaseManager::instance().WaitUntilUsable();
}

void RemoteConfigController::WarnIfSet(const RemoteConfigKey& key)
{
    const QString text = GetRCValueStr(key);
    // The insertion succeeds only the first time, which limits the warning to one per key.
    if (!text.isEmpty() && instance().unreadableKeys.insert(key.Key).second)
        Debug::LogWarning(Format("{0}: \"{1}\" is not a value of its type", key.Key, text), &instance());
}

bool RemoteConfigController::TryReadJson(const RemoteConfigKey& key, Slot value, JsonCollections collections)
{
    const QString text = GetRCValueStr(key);
    if (text.isEmpty())
        return false;
    try {
        ReadJson(text, value, collections);
        return true;
    } catch (const DataError& error) {
        // Wrapped again so that the log names the key. The value may be partly filled by now, but
        // returning false makes GetRCValueForObject ignore it.
        instance().LogException(DataError(Format("{0}: {1}", key.Key, error.what())));
        return false;
    }
}

} // namespace Vorlane
