#pragma once

#include "Platform/Data/EnumNames.h"
#include "Platform/Data/Record.h"
#include "Runtime/Namespaces.h"

namespace Vorlane::UserDataHelpers {

/// The time of day at which the player would like to be notified.
NAMED_ENUM(NotificationPreference, Undefined, Morning, Midday, Afternoon, Evening);

/// The player's answer to the push-notification opt-in, and when to ask again.
/// `intervals` are the active days to wait after each request; the last repeats.
struct PushNotificationSettings {
    static constexpr NotificationPreference defaultPreference = NotificationPreference::Afternoon;

    /// Takes the wait of the current position again, from a list that may have changed. Throws `std::out_of_range`,
    /// and changes nothing, for an empty list and before the first postponement.
    void SetCurrentInterval(const std::vector<int>& intervals);
    /// Moves on to the next wait. Throws `std::out_of_range`, and changes nothing, for an empty list.
    void SetNextInterval(const std::vector<int>& intervals);

    /// None until the player has been asked.
    std::optional<bool> pushNotificationsConsent;
    /// A day number; -1 until the first request.
    int lastRequestForPushNotificationDate = -1;
    int intervalIndex = -1;
    int nextDistinctDaysCountToAsk = 0;
    NotificationPreference notificationPreference = defaultPreference;

    RECORD_FIELDS(pushNotificationsConsent, lastRequestForPushNotificationDate, intervalIndex,
                  nextDistinctDaysCountToAsk, notificationPreference)
};

} // namespace Vorlane::UserDataHelpers
