#pragma once

#include "Platform/Data/EnumNames.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

/// The languages that a device can be set to. A member's name is the language's English name.
NAMED_ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
           English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
           Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
           SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
           ChineseTraditional, Hindi, Unknown);

namespace LocalizationCommon {

/// "en" for a language without a code.
QString LanguageToIso(SystemLanguage language);
/// English for an unknown code.
SystemLanguage IsoCodeToLanguage(const QString& isoCode);

SystemLanguage DeviceLanguage();

} // namespace LocalizationCommon
} // namespace Vorlane
