#pragma once

#include <QString>

namespace Platform {

/// The simulated phone. A profile file is a JSON object with any of these fields; the others keep their defaults.
struct DeviceProfile {
    /// The density at which a point is one pixel.
    static constexpr double referenceDpi = 160;

    /// The screen, in points.
    int width = 390;
    int height = 844;
    double dpi = 480;

    /// What the notch and the system bars cover, in points.
    int safeTop = 0;
    int safeBottom = 0;

    /// The phone's language and its regional form, as "en-US" or "en_US". The system's own sheets speak it.
    QString locale = "en-US";
    /// Where the phone is, as its network address would tell: an ISO 3166 country code and a subdivision code.
    /// Without a country the phone cannot be located.
    QString country;
    QString region;

    bool developerBuild = false;
    /// Whether a network is attached at start-up.
    bool online = true;

    QString model = "Desktop phone";
    QString os = "Linux";

    /// Throws FileError, naming the file and the fault, unless the file is a valid profile.
    [[nodiscard]] static DeviceProfile Load(const QString& path);

    [[nodiscard]] double PixelsPerPoint() const { return dpi / referenceDpi; }
    [[nodiscard]] int PixelWidth() const { return qRound(width * PixelsPerPoint()); }
    [[nodiscard]] int PixelHeight() const { return qRound(height * PixelsPerPoint()); }

    /// The two halves of `locale`: "en" and "US". The second is empty when the locale names no country.
    [[nodiscard]] QString LocaleLanguage() const;
    [[nodiscard]] QString LocaleCountry() const;
    /// The English name of the locale's language, such as "French".
    [[nodiscard]] QString LanguageName() const;
};

} // namespace Platform
