#pragma once

#include "Platform/Engine/Event.h"

#include <QString>

namespace Platform {

/// Hands links to the browser, the mail app or the app store.
class UrlOpener {
public:
    /// Opens an http, https, mailto or market link. Any other is refused with a warning, and false is returned.
    static bool Open(const QString& url);

    /// Raised with each link that was accepted, also on a device that opens none (DeviceSetup::opensUrls).
    static inline Event<QString> Opened;
};

} // namespace Platform
