#include "Runtime/Launch.h"

#include "Platform/Device/Device.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Scenes.h"
#include "Platform/Engine/TemplatePreloading.h"
#include "Platform/Services/Ads/LocalPictureHost.h"
#include "Platform/Services/Consent/LocalConsentService.h"
#include "Platform/Services/Geo/LocalGeoService.h"
#include "Platform/Services/Local/LocalStore.h"
#include "Platform/Services/Native/NativeAlert.h"
#include "Platform/Widgets/Theme.h"
#include "Runtime/Debug/DebugInternal.h"
#include "Runtime/Files/SaveJournal.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/Localization/LocalizationKeys.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/Misc/SettingsAssets.h"
#include "Runtime/State/SceneController.h"

namespace Vorlane {

void Launch(const std::map<QString, QString>& remoteConfig)
{
    // Before anything is saved, since another run of the app on the same data would overwrite it.
    LocalStore::Claim();
    // Written at once on a first start, now that no other run can have the folder.
    std::ignore = Device::Id();
    DebugInternal::Start();
    SaveJournal::instance().Recover();

    for (auto& settings = ProjectSettings::Instance(); const auto& [key, text] : remoteConfig)
        settings.remoteConfigDefault.Set(key, text);
    SettingsAssets::LoadAll();

    LocalConsentService::Serve();
    LocalGeoService::Serve();
    LocalPictureHost::Serve();
    Scenes::Open(ToString(GameScene::Preloader));
    if (!Clock::IsSteppedByHand()) // A stepped clock waits for a slow frame.
        PreloadTemplates({"LoadingScreenScene", "HomeScene"}, Theme::PreloadFonts);
}

Task<> SayThatItIsRunning(std::unique_ptr<NativeAlert> alert)
{
    const auto text = [](const LocalizationKeyGroup& key) { return LocalizationController::GetPackagedString(key); };
    co_await alert->Show(text(GM_Localization_Key::GM_SecondStart_Title),
                         text(GM_Localization_Key::GM_SecondStart_Message),
                         {text(VL_Localization_Key::VL_Generic_Button_OK)});
    Engine::Current().QuitRequested.Raise();
}

} // namespace Vorlane
