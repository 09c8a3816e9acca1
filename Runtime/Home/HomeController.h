#pragma once

#include "Runtime/BaseService.h"

namespace Vorlane::Home {

/// The home screen's configuration, and the way back to it.
class HomeController : public BaseService<HomeController> {
public:
    static bool HomeEnabled() { return true; }
    static bool ShouldBypassHome() { return false; }
};

} // namespace Vorlane::Home
