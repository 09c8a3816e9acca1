/*
 * Lists the app's services with what each depends on, starts them together and lets callers wait
 * until they can be used. CreateServices fills a per-run registry that the other methods read, so
 * it has to run first. Inititalize then starts the list through InitServices and reports the time
 * taken, while WaitUntilSetupComplete starts nothing and merely watches the same services.
 */
#include "Runtime/VorlaneInitializer.h"

#include "Platform/Engine/PerRun.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Ads/AdController.h"
#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/Animation/AnimationController.h"
#include "Runtime/AssetBundles/AssetBundleController.h"
#include "Runtime/AssetBundles/RemoteBundleDownloader.h"
#include "Runtime/Audio/AudioController.h"
#include "Runtime/Bridges/AmazonAPS/AmazonAPSManager.h"
#include "Runtime/Bridges/Applovin/ApplovinManager.h"
#include "Runtime/Bridges/AppsFlyer/AppsFlyerManager.h"
#include "Runtime/Bridges/Facebook/FacebookManager.h"
#include "Runtime/Bridges/Firebase/FirebaseManager.h"
#include "Runtime/Bridges/Iubenda/IubendaManager.h"
#include "Runtime/Cheats/CheatController.h"
#include "Runtime/Consent/ConsentController.h"
#include "Runtime/Consent/GeoLocationController.h"
#include "Runtime/CrossPromotion/CrossPromotionController.h"
#include "Runtime/Currencies/VirtualCurrenciesController.h"
#include "Runtime/Customization/CustomizationController.h"
#include "Runtime/Home/HomeController.h"
#include "Runtime/IAP/IAPController.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/Notifications/NotificationController.h"
#include "Runtime/Onboarding/OnboardingController.h"
#include "Runtime/Online/OnlineMultiplayerController.h"
#include "Runtime/Online/OnlineStatusController.h"
#include "Runtime/PlayerProfile/PlayerProfileController.h"
#include "Runtime/Rating/InviteController.h"
#include "Runtime/Rating/RateController.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/Rewards/RewardController.h"
#include "Runtime/ShowableController.h"
#include "Runtime/State/SceneController.h"
#include "Runtime/Survey/SurveyController.h"
#include "Runtime/Tutorial/TutorialController.h"

#include <algorithm>
#include <iterator>

namespace Vorlane {
namespace {

// Both lists hold the same services in the same order; the second is derived from the first in
// CreateServices. The pointers do not own the services.
struct Registry {
    std::vector<ServiceInitialization> serviceInits;
    std::vector<IService*> services;
};

// Leaves the dependencies empty, so the service has nothing to wait for.
template <class Service>
ServiceInitialization AtOnce()
{
    return {&Service::instance()};
}

// Not for RemoteConfigController itself, which would then wait for its own setup.
template <class Service>
ServiceInitialization AfterRemoteConfig()
{
    return {&Service::instance(), {&RemoteConfigController::instance()}};
}

} // namespace

// The order here is the starting order, but a dependency may stand behind its dependents, as
// RemoteConfigController does: they wait for it once all have been started.
void VorlaneInitializer::CreateServices()
{
    // The wrappers of outside services come first, then the framework's controllers.
    PerRun<Registry>().serviceInits = {
        AfterRemoteConfig<Ads::Mediation::AmazonAPSManager>(),
        AfterRemoteConfig<Ads::Mediation::ApplovinManager>(),
        AtOnce<AppsFlyerManager>(),
        AtOnce<FacebookManager>(),
        AtOnce<FirebaseManager>(),
        AtOnce<IubendaManager>(),
        AfterRemoteConfig<Ads::AdController>(),
        AfterRemoteConfig<AnalyticsController>(),
        AtOnce<Animations::AnimationController>(),
        AtOnce<AssetBundleController>(),
        AtOnce<Audio::AudioController>(),
        AfterRemoteConfig<Cheats::CheatController>(),
        AtOnce<ConsentController>(),
        AfterRemoteConfig<CrossPromotion::CrossPromotionController>(),
        AfterRemoteConfig<Customization::CustomizationController>(),
        AtOnce<GeoLocationController>(),
        AfterRemoteConfig<Home::HomeController>(),
        AfterRemoteConfig<IAP::IAPController>(),
        AfterRemoteConfig<InviteController>(),
        AfterRemoteConfig<LocalizationController>(),
        AfterRemoteConfig<NotificationController>(),
        AtOnce<OnboardingController>(),
        AfterRemoteConfig<OnlineMultiplayer::OnlineMultiplayerController>(),
        AfterRemoteConfig<OnlineStatusController>(),
        AfterRemoteConfig<PlayerProfileController>(),
        AfterRemoteConfig<Rating::RateController>(),
        AtOnce<RemoteBundleDownloader>(),
        AtOnce<RemoteConfigController>(),
        AfterRemoteConfig<RewardController>(),
        AtOnce<SceneController>(),
        AtOnce<UI::ShowableController>(),
        AfterRemoteConfig<Survey::SurveyController>(),
        AfterRemoteConfig<TutorialController>(),
        AtOnce<Currencies::VirtualCurrenciesController>(),
    };
    // The names bind to the fields of Registry by position, so swapping its fields would swap the
    // two lists.
    auto& [inits, services] = PerRun<Registry>();
    // The pointers are appended below, so without this a second call would list every service
    // twice.
    services.clear();
    std::ranges::transform(inits, std::back_inserter(services), &ServiceInitialization::service);
}

// Refers to the registry's own list, whose contents the next CreateServices replaces.
const std::vector<ServiceInitialization>& VorlaneInitializer::ServiceInits()
{
    return PerRun<Registry>().serviceInits;
}

const std::vector<IService*>& VorlaneInitializer::Services()
{
    return PerRun<Registry>().services;
}

// The time covers the whole start, including the waits for dependencies, and is reported only
// after the last service has finished.
Task<> VorlaneInitializer::Inititalize()
{
    const double start = Clock::RealTime();
    co_await InitServices(ServiceInits());
    AnalyticsController::OnVorlaneInitialized(TimeSpan::FromSeconds(Clock::RealTime() - start));
}

// The list is taken by value so that it lives in the coroutine until all starts have ended, even
// if the registry is refilled meanwhile.
Task<> VorlaneInitializer::InitServices(std::vector<ServiceInitialization> inits)
{
    std::vector<Task<>> starts;
    // The tasks are collected rather than awaited one by one. Awaiting the first, which depends on
    // the remote configuration, would hang, as that service comes later in the list and would
    // never be started.
    for (const auto& [service, dependencies] : inits)
        starts.push_back(service->InitializeService(dependencies));
    co_await WhenAll(starts);
}

// Checks once per frame, and ends without waiting a frame if all are usable already. An empty
// registry also counts as complete, whereas one service that never becomes usable keeps this
// waiting.
Task<> VorlaneInitializer::WaitUntilSetupComplete()
{
    while (!std::ranges::all_of(ServiceInits(), &IService::IsUsable, &ServiceInitialization::service))
        co_await NextFrame();
}

} // namespace Vorlane
