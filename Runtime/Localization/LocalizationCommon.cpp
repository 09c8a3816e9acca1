/*
 * Converts between SystemLanguage and ISO codes through one table indexed by the enum's value, and
 * finds the device's language from its locale. Whatever the table lacks becomes English in both
 * directions.
 */
#include "Runtime/Localization/LocalizationCommon.h"

#include "Platform/Device/Device.h"

#include <QLocale>

#include <algorithm>
#include <array>

namespace Vorlane::LocalizationCommon {
namespace {

/// In the order of `SystemLanguage`.
constexpr std::array isoCodes{"af", "ar", "eu", "be", "bg", "ca", "zh", "cs",      "da",     "nl", "en",
                              "et", "fo", "fi", "fr", "de", "el", "he", "hu",      "is",     "id", "it",
                              "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",      "ru",     "sr", "sk",
                              "sl", "es", "sv", "th", "tr", "uk", "vi", "zh-Hans", "zh-Hant"};
// This checks the count, not the order: 42 codes stand for the members before Hindi, so Hindi and
// Unknown have none. A new language needs its code at the same position as its member.
static_assert(isoCodes.size() == static_cast<std::size_t>(SystemLanguage::Hindi));

} // namespace

QString LanguageToIso(SystemLanguage language)
{
    const auto index = static_cast<std::size_t>(language);
    return index < isoCodes.size() ? isoCodes[index] : "en";
}

SystemLanguage IsoCodeToLanguage(const QString& isoCode)
{
    const auto code = std::find(isoCodes.begin(), isoCodes.end(), isoCode);
    return code == isoCodes.end() ? SystemLanguage::English : static_cast<SystemLanguage>(code - isoCodes.begin());
}

SystemLanguage DeviceLanguage()
{
    const DeviceProfile& device = Device::Profile();
    const QLocale locale(device.locale);
    // The table cannot settle these cases: "zh" would give plain Chinese without a script, and the
    // codes "nb" and "nn" are not in it and would end as English.
    switch (locale.language()) {
    case QLocale::Chinese:
        return locale.script() == QLocale::TraditionalHanScript ? SystemLanguage::ChineseTraditional
                                                                : SystemLanguage::ChineseSimplified;
    case QLocale::NorwegianBokmal:
    case QLocale::NorwegianNynorsk: return SystemLanguage::Norwegian;
    default: return IsoCodeToLanguage(device.LocaleLanguage());
    }
}

} // namespace Vorlane::LocalizationCommon
