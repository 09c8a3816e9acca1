#include "Runtime/VorlaneInitializer.h"

#include "Platform/Engine/PerRun.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/Bridges/Iubenda/IubendaManager.h"
#include "Runtime/Consent/ConsentController.h"
#include "Runtime/Home/HomeController.h"
#include "Runtime/IAP/IAPController.h"
#include "Runtime/Notifications/NotificationController.h"
#include "Runtime/Onboarding/OnboardingController.h"
#include "Runtime/Online/OnlineMultiplayerController.h"
#include "Runtime/Rating/InviteController.h"
#include "Runtime/Rating/RateController.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/State/SceneController.h"
#include "Runtime/Survey/SurveyController.h"
#include "Runtime/Tutorial/TutorialController.h"

#include <algorithm>

namespace Vorlane {
namespace {

struct Registry {
    std::vector<ServiceInitialization> serviceInits;
};

template <class Service>
ServiceInitialization AtOnce()
{
    return {&Service::instance()};
}

template <class Service>
ServiceInitialization AfterRemoteConfig()
{
    return {&Service::instance(), {&RemoteConfigController::instance()}};
}

} // namespace

void VorlaneInitializer::CreateServices()
{
    // The wrappers of outside services come first, then the framework's controllers.
    PerRun<Registry>().serviceInits = {
        AtOnce<IubendaManager>(),
        AfterRemoteConfig<AnalyticsController>(),
        AtOnce<ConsentController>(),
        AfterRemoteConfig<Home::HomeController>(),
        AfterRemoteConfig<IAP::IAPController>(),
        AfterRemoteConfig<InviteController>(),
        AfterRemoteConfig<NotificationController>(),
        AtOnce<OnboardingController>(),
        AfterRemoteConfig<OnlineMultiplayer::OnlineMultiplayerController>(),
        AfterRemoteConfig<Rating::RateController>(),
        AtOnce<RemoteConfigController>(),
        AtOnce<SceneController>(),
        AfterRemoteConfig<Survey::SurveyController>(),
        AfterRemoteConfig<TutorialController>(),
    };
}

const std::vector<ServiceInitialization>& VorlaneInitializer::ServiceInits()
{
    return PerRun<Registry>().serviceInits;
}

Task<> VorlaneInitializer::Inititalize()
{
    const double start = Clock::RealTime();
    std::vector<Task<>> starts;
    for (const auto& [service, dependencies] : ServiceInits())
        starts.push_back(service->InitializeService(dependencies));
    co_await WhenAll(starts);
    AnalyticsController::OnVorlaneInitialized(TimeSpan::FromSeconds(Clock::RealTime() - start));
}

Task<> VorlaneInitializer::WaitUntilSetupComplete()
{
    while (!std::ranges::all_of(ServiceInits(), &IService::IsUsable, &ServiceInitialization::service))
        co_await NextFrame();
}

} // namespace Vorlane
