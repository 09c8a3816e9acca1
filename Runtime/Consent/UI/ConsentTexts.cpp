/*
 * Builds each paragraph from a localized text and a list of arguments such as the game's name, a
 * notice's link and the link colour. The texts are looked up anew on each call, so a caller must
 * ask again after a change of language.
 */
#include "Runtime/Consent/UI/ConsentTexts.h"

#include "Runtime/Consent/ConsentController.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/Localization/LocalizationKeys.h"
#include "Runtime/Misc/GameSettings.h"

namespace Vorlane::ConsentTexts {
namespace {

using Key = VL_Localization_Key;

QString Text(const LocalizationKeyGroup& key, const QStringList& args = {})
{
    return LocalizationController::GetString(key, args);
}

QString HexDigits(const QColor& color)
{
    // `name()` gives "#rrggbb" without the opacity. Dropping the first character turns "#1a2b3c"
    // into "1A2B3C".
    return color.name().mid(1).toUpper();
}

} // namespace

QString Header()
{
    const QString& gameName = GameSettings::instance().gameName;
    return Text(Key::VL_Consent_Welcome, {gameName}) + "\n" + Text(Key::VL_Consent_KTR, {gameName});
}

QString Intro(const QColor& linkColor)
{
    // The game type is itself a localization key, so it is translated before it goes into the
    // sentence.
    return Text(Key::VL_Consent_GDPR_Intro, {ConsentController::GetLegalNotice(LegalNoticeIdentifier::COOKIE_POLICY),
                                             HexDigits(linkColor), Text(GameSettings::instance().gameTypeKey)});
}

QString Californian()
{
    return Text(Key::VL_Consent_GDPR_CCPA);
}

QString Closing(const QColor& linkColor)
{
    return Text(Key::VL_Consent_GDPR_End,
                {ConsentController::GetLegalNotice(LegalNoticeIdentifier::PRIVACY_POLICY), HexDigits(linkColor)});
}

} // namespace Vorlane::ConsentTexts
