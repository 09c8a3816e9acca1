#pragma once

#include "Runtime/Misc/VorlaneSettingsBase.h"
#include "Runtime/Notifications/GameNotification.h"

namespace Vorlane {

struct NotificationCategorySettings {
    /// What the schedules call the category.
    QString alias;
    QString categoryName;
    std::vector<GameNotification> notifications;

    RECORD_FIELDS(alias, categoryName, notifications)
};

/// The notifications that the game ships with, used until the cloud has sent its own.
struct NotificationsSettings : VorlaneSettingsBase<NotificationsSettings> {
    static constexpr auto reference = "notificationSettings";
    static constexpr auto smallIconName = "applaunchicon_smallnotifandroid";
    static constexpr auto largeIconName = "";

    std::vector<NotificationCategorySettings> categories;

    RECORD_FIELDS(categories)
};

} // namespace Vorlane
