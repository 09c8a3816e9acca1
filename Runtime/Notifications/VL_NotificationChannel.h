#pragma once

#include "Runtime/Namespaces.h"

#include <QString>

#include <optional>
#include <vector>

namespace Vorlane {

/// A kind of notification, which the player can tune in the phone's settings.
struct VL_NotificationChannel {
    // Numbered as the platform numbers its importance and its lock-screen visibility.
    enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
    enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

    QString Id;
    QString Name;
    QString Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    /// May bypass do-not-disturb.
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    std::optional<std::vector<int>> VibrationPattern = {};
};

} // namespace Vorlane
