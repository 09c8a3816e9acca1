#pragma once

#include "Runtime/BaseService.h"

namespace Vorlane {

/// Schedules the notifications that invite the player back.
class NotificationController : public BaseService<NotificationController> {
public:
    static void SetFirebaseMessagingEnabled(bool /*enabled*/) {}
};

} // namespace Vorlane
