#pragma once

#include "Runtime/BaseService.h"
#include "Runtime/Game/TriggeredAction.h"
#include "Runtime/Tutorial/TutorialFeature.h"

#include <memory>
#include <optional>
#include <vector>

namespace Vorlane {

/// Who is taught a feature, and when.
struct TutorialFeatureConfig {
    TutorialFeature Feature = TutorialFeature::GAMEPLAY;
    /// Whether players who installed an earlier version get the tutorial too.
    bool IncludeOldUsers = false;
    std::shared_ptr<TriggeredAction> SessionStartCondition;

    RECORD_FIELDS(Feature, IncludeOldUsers, SessionStartCondition)
};

/// The sound entries of `RCVL_TUTORIAL_CONFIG`.
struct TutorialConfig {
    std::vector<TutorialFeatureConfig> ActiveTutorial;
};

/// Whether the player has had the feature's tutorial, or has skipped it.
[[nodiscard]] bool IsComplete(TutorialFeature feature);

/// Starts the tutorial of a feature when it is due. The configuration is read once, at set-up.
class TutorialController : public BaseService<TutorialController> {
public:
    /// Raised by every `RegisterFeatureTutored`, also for a feature that was complete already.
    static inline Event<TutorialFeature> TutorialComplete;

    static std::optional<TutorialFeature> CurrentTutorial() { return instance().currentTutorial; }

    /// These two answer whether a tutorial has started, which then switches the app's state itself.
    static bool StartAppInitTutorial();
    /// Any configured feature that is not complete is due here, whatever its start condition says.
    static bool StartTutorialFeatureIfNeeded(TutorialFeature feature);

    /// The feature is complete either way. Without `success`, the current screen is reported as where the player left.
    static void RegisterFeatureTutored(TutorialFeature feature, bool success);
    static void EndFeatureTutorial() { instance().currentTutorial.reset(); }

protected:
    Task<> SetupInternal() override;

private:
    void LoadConfig();
    void ExemptOldUser() const;
    void RegisterStartConditions() const;
    [[nodiscard]] bool ShouldStartFeatureTutorial(TutorialFeature feature) const;
    void StartFeatureTutorial(TutorialFeature feature);
    /// True when the app is now in the feature's tutorial state.
    static Task<bool> LoadTutorialState(TutorialFeature feature);

    TutorialConfig config;
    std::optional<TutorialFeature> currentTutorial;
};

} // namespace Vorlane
