#pragma once

#include "Runtime/BaseService.h"

namespace Vorlane {

/// Tells when a new player has found their way into the app.
class OnboardingController : public BaseService<OnboardingController> {
public:
    static bool IsOnboardingComplete() { return false; }
};

} // namespace Vorlane
