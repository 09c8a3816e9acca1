#pragma once

#include "Platform/Engine/Task.h"
#include "Runtime/Files/JsonObjectLocalFile.h"
#include "Runtime/Notifications/GameNotification.h"

namespace Vorlane {

/// The notifications that a schedule draws from: those of the cloud once they have arrived, else those of the settings.
/// The cloud's are saved, so that a start without a network still has them.
class NotificationPool : public QObject {
public:
    void TryToUpdatePoolFromSave();
    void UpdateNotificationCategoriesWithFallback();
    /// False, with the pool as it was, when the cloud has no active notification. Fails when it cannot be read.
    Task<bool> UpdateNotificationCategoriesFromFirestore();

    /// A copy of a random entry of these categories. None, and an exception in the log, when they have none.
    std::optional<GameNotification> PickRandomNotification(const QStringList& categories) const;

    /// Looks a key up, and fills in the game's name, its type and the player's statistics.
    static QString TranslateNotificationText(const QString& text);

private:
    bool Save() const;

    std::vector<GameNotification> notificationsPool;
    JsonObjectLocalFile<std::vector<GameNotification>> notificationsPoolObjectFile{"NotificationsPool", true};
};

} // namespace Vorlane
