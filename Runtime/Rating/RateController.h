#pragma once

#include "Runtime/BaseService.h"

namespace Vorlane::Rating {

/// Asks the player, now and then, to rate the app.
class RateController : public BaseService<RateController> {
public:
    static void TryShowRateApp() {}
};

} // namespace Vorlane::Rating
