#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/RemoteConfig/RemoteConfigKey.h"

#include <map>
#include <optional>

namespace Vorlane {

/// Remote-configuration values that ship with the app, as a JSON object of key to value. A JSON string stands for the
/// text it holds, any other value for its own JSON text.
struct RemoteConfigDictionary {
    std::optional<QString> TryGetRcValue(const RemoteConfigKey& key) const;
    void Set(const RemoteConfigKey& key, const QString& text);

    std::map<QString, RawJson> parameters;
};

} // namespace Vorlane
