/*
 * Brings the different forms of a text key down to one string with its arguments, by delegating to
 * the QString constructor.
 */
#include "Runtime/Localization/LocalizationKeyGroup.h"

#include "Runtime/Localization/LocalizationKeys.h"

namespace Vorlane {

LocalizationKeyGroup::LocalizationKeyGroup(QString textKey, QStringList arguments)
    : key(std::move(textKey)), args(std::move(arguments))
{
}

LocalizationKeyGroup::LocalizationKeyGroup(const char* textKey, QStringList arguments)
    : LocalizationKeyGroup(QString(textKey), std::move(arguments))
{
}

// The lookup works on strings, so what ToString gives for the member must match the key in the
// language files.
LocalizationKeyGroup::LocalizationKeyGroup(VL_Localization_Key textKey, QStringList arguments)
    : LocalizationKeyGroup(ToString(textKey), std::move(arguments))
{
}

LocalizationKeyGroup::LocalizationKeyGroup(GM_Localization_Key textKey, QStringList arguments)
    : LocalizationKeyGroup(ToString(textKey), std::move(arguments))
{
}

} // namespace Vorlane
