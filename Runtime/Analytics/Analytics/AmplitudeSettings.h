#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/Misc/VorlaneSettingsBase.h"

namespace Vorlane {

/// The settings of a provider that has no adapter yet.
struct AmplitudeSettings : VorlaneSettingsBase<AmplitudeSettings> {
    static constexpr auto reference = "amplitudeSettings";

    QString ApiKey;

    RECORD_FIELDS(ApiKey)
};

} // namespace Vorlane
