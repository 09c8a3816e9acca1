#pragma once

#include "Runtime/BaseService.h"
#include "Runtime/Game/Condition.h"

#include <vector>

namespace Vorlane {

/// The cloud document that says what onboarding consists of.
struct OnboardingConfigFirestore {
    /// Names of `TutorialFeature` members.
    std::vector<QString> Tutorials;
    std::vector<ConditionFirestore> Conditions;

    RECORD_FIELDS(Tutorials, Conditions)
};

/// Tells when a new player has found their way into the app. That is never stored, so it is reported at every start.
class OnboardingController : public BaseService<OnboardingController> {
public:
    /// Nothing is asked of the player until the document has been read, or when there is none.
    static bool IsOnboardingComplete() { return AreConditionsValid() && AreTutorialsComplete(); }
    static bool AreConditionsValid();
    /// A tutorial that this version does not know is logged, and is never complete.
    static bool AreTutorialsComplete();

protected:
    Task<> InitializeInternal() override;

private:
    Task<> LoadConfig();
    Task<> CheckOnboardingCompletion();
    void OnTutorialComplete() { CheckOnboardingCompletion().Forget(); }

    OnboardingConfigFirestore config;
};

} // namespace Vorlane
