/*
 * Pairs a notification with a flag, and rejects null because the scheduler dereferences it
 * unchecked.
 */
#pragma once

#include "Runtime/Notifications/Interfaces/IVLNotification.h"

#include <memory>
#include <stdexcept>

namespace Vorlane {

/// A notification of a scheduling pass.
struct PendingNotification {
    explicit PendingNotification(std::shared_ptr<IVLNotification> notification) : Notification(std::move(notification))
    {
        // The parameter is empty after the move, so the member is tested.
        if (!Notification)
            throw std::invalid_argument("notification");
    }

    bool Reschedule = false;
    std::shared_ptr<IVLNotification> Notification;
};

} // namespace Vorlane
