#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/Misc/VorlaneSettingsBase.h"

namespace Vorlane {

/// The app's account with the attribution service.
struct AppsFlyerSettings : VorlaneSettingsBase<AppsFlyerSettings> {
    static constexpr auto reference = "appsflyerSettings";

    QString DevKey;
    QString IOSAppId;
    /// The template of invite links; blank for none.
    QString OneLinkTemplateID;

    RECORD_FIELDS(DevKey, IOSAppId, OneLinkTemplateID)
};

} // namespace Vorlane
