#pragma once

#include "Runtime/RemoteConfig/RCGameKeys.h"
#include "Runtime/RemoteConfig/RCVorlaneInternal.h"

namespace Vorlane {

/// A remote-configuration key, given as a member of either key enumeration or as text.
struct RemoteConfigKey {
    RemoteConfigKey(RCVorlaneInternal key) : Key(ToString(key)) {}
    RemoteConfigKey(RCGameKeys key) : Key(ToString(key)) {}
    RemoteConfigKey(QString key) : Key(std::move(key)) {}
    RemoteConfigKey(const char* key) : Key(key) {}

    QString Key;
};

} // namespace Vorlane
