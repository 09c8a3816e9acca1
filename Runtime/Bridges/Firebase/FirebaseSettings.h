#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/Misc/VorlaneSettingsBase.h"

namespace Vorlane {

/// How to reach the framework's own backend project, per platform.
struct FirebaseSettings : VorlaneSettingsBase<FirebaseSettings> {
    static constexpr auto reference = "vorlaneFirebaseSettings";

    /// What `Cloud::OpenProject` takes. The other fields record the same for the backend's own tools.
    RawJson androidConfig;
    QString ApiKey_Android;
    QString AppId_Android;
    QString DatabaseUrl_Android;
    QString ProjectId_Android;
    QString StorageBucket_Android;

    RawJson iosConfig;
    QString ApiKey_Ios;
    QString AppId_Ios;
    QString DatabaseUrl_Ios;
    QString ProjectId_Ios;
    QString StorageBucket_Ios;

    RECORD_FIELDS(androidConfig, ApiKey_Android, AppId_Android, DatabaseUrl_Android, ProjectId_Android,
                  StorageBucket_Android, iosConfig, ApiKey_Ios, AppId_Ios, DatabaseUrl_Ios, ProjectId_Ios,
                  StorageBucket_Ios)
};

} // namespace Vorlane
