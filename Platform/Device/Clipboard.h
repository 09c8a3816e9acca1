#pragma once

#include <QString>

namespace Platform {

/// The text on the system's clipboard.
class Clipboard {
public:
    [[nodiscard]] static QString Text();
    static void SetText(const QString& text);
};

} // namespace Platform
