/*
 * Decides whether onboarding is complete by holding the player's progress against a cloud
 * document, and reports completion to analytics. Initialization waits for Firebase, reads the
 * document into `config` and only then listens for finished tutorials, so the checks started here
 * see the loaded lists. The check runs once at the start, for players who were done before, and
 * again after each finished tutorial.
 */
#include "Runtime/Onboarding/OnboardingController.h"

#include "Platform/Services/Cloud/CloudError.h"
#include "Platform/Services/Cloud/DocumentDatabase.h"
#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/Bridges/Firebase/FirebaseManager.h"
#include "Runtime/Tutorial/TutorialController.h"

#include <algorithm>

namespace Vorlane {
namespace {

constexpr auto ONBOARDING_COLLECTION = "onboarding";
constexpr auto ONBOARDING_CONFIG_DOCUMENT = "config";

} // namespace

bool OnboardingController::AreConditionsValid()
{
    return std::ranges::all_of(instance().config.Conditions, &ConditionFirestore::IsValid);
}

bool OnboardingController::AreTutorialsComplete()
{
    // `all_of` is true for an empty list and stops at the first tutorial that is not complete, so
    // names after that one are not looked at.
    return std::ranges::all_of(instance().config.Tutorials, [](const QString& name) {
        const auto feature = ParseEnum<TutorialFeature>(name);
        if (!feature)
            instance().LogError(Format("Onboarding asks for the unknown tutorial \"{0}\"", name));
        return feature && IsComplete(*feature);
    });
}

Task<> OnboardingController::InitializeInternal()
{
    co_await FirebaseManager::instance().WaitUntilInitialized();
    co_await LoadConfig();
    TutorialController::TutorialComplete.Subscribe(this, &OnboardingController::OnTutorialComplete);
    // Not awaited, so that initialization need not wait for analytics.
    CheckOnboardingCompletion().Forget();
}

Task<> OnboardingController::LoadConfig()
{
    try {
        const DocumentSnapshot document = co_await FirebaseManager::ProjectFirestore()
                                              .Collection(ONBOARDING_COLLECTION)
                                              .Document(ONBOARDING_CONFIG_DOCUMENT)
                                              .Get();
        if (document.Exists())
            config = document.ConvertTo<OnboardingConfigFirestore>();
    } catch (const CloudError& error) {
        // After a cloud error `config` keeps its empty lists, with which both checks pass. Other
        // exceptions leave the coroutine and end the initialization.
        LogException(error);
    }
}

Task<> OnboardingController::CheckOnboardingCompletion()
{
    co_await AnalyticsController::instance().WaitUntilUsable();
    if (IsOnboardingComplete())
        AnalyticsController::OnOnboardingComplete();
}

} // namespace Vorlane
