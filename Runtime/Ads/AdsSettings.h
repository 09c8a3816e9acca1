#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/Misc/VorlaneSettingsBase.h"

namespace Vorlane::Ads {

struct AdsSettings : VorlaneSettingsBase<AdsSettings> {
    static constexpr auto reference = "adsSettings";

    /// The name of the template that holds the `AdsCanvas`.
    QString AdsCanvasTemplate = "AdsCanvasView";
    /// The key of the mediation service. Remote configuration cannot change it, and it is never logged.
    QString SDK_KEY;

    RECORD_FIELDS(AdsCanvasTemplate, SDK_KEY)
};

} // namespace Vorlane::Ads
