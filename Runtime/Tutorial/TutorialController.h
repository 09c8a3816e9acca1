#pragma once

#include "Runtime/BaseService.h"
#include "Runtime/Tutorial/TutorialFeature.h"

namespace Vorlane {

/// Starts the tutorial of a feature when it is due.
class TutorialController : public BaseService<TutorialController> {
public:
    /// These two answer whether a tutorial has started, which then switches the app's state itself.
    static bool StartAppInitTutorial() { return false; }
    static bool StartTutorialFeatureIfNeeded(TutorialFeature /*feature*/) { return false; }

    static void RegisterFeatureTutored(TutorialFeature /*feature*/, bool /*success*/) {}
    static void EndFeatureTutorial() {}
};

} // namespace Vorlane
