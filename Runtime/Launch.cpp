#include "Runtime/Launch.h"

#include "Platform/Engine/Scenes.h"
#include "Platform/Services/Ads/LocalPictureHost.h"
#include "Platform/Services/Consent/LocalConsentService.h"
#include "Platform/Services/Geo/LocalGeoService.h"
#include "Runtime/Debug/DebugInternal.h"
#include "Runtime/Files/SaveJournal.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/Misc/SettingsAssets.h"
#include "Runtime/State/SceneController.h"

namespace Vorlane {

void Launch(const std::map<QString, QString>& remoteConfig)
{
    DebugInternal::Start();
    SaveJournal::instance().Recover();

    for (auto& settings = ProjectSettings::Instance(); const auto& [key, text] : remoteConfig)
        settings.remoteConfigDefault.Set(key, text);
    SettingsAssets::LoadAll();

    LocalConsentService::Serve();
    LocalGeoService::Serve();
    LocalPictureHost::Serve();
    Scenes::Open(ToString(GameScene::Preloader));
}

} // namespace Vorlane
