/*
 * Builds a `mailto:` address and hands it to the device to open. The two ready-made mails take
 * their localized subject and body, fill in the app's name, version and support report, and go
 * through `SendEmail`, where the escaping is done. Callers therefore pass plain text; text that is
 * already escaped would be escaped twice.
 */
#include "Runtime/Misc/Utilities/SendMailCrossPlatform.h"

#include "Platform/Device/UrlOpener.h"
#include "Runtime/Common.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/Localization/LocalizationKeys.h"
#include "Runtime/Misc/GameSettings.h"
#include "Runtime/Misc/Utilities/Versioning.h"

#include <QUrl>

namespace Vorlane::SendMailCrossPlatform {
namespace {

using enum VL_Localization_Key;

// The localized text receives the game's name first and the app version with its build number
// second, so translations must keep to that order.
QString Subject(VL_Localization_Key key)
{
    return LocalizationController::GetString(key,
                                             {GameSettings::instance().gameName, Versioning::AppVersion().ToString()});
}

} // namespace

void SendEmail(const QString& email, const QString& subject, const QString& body)
{
    // The address comes from the remote configuration, and must not be able to add recipients or fields.
    UrlOpener::Open(Format("mailto:{0}?subject={1}&body={2}", QString(QUrl::toPercentEncoding(email, "@")),
                           MyEscapeURL(subject), MyEscapeURL(body)));
}

void SendContactUsEmail(const QString& email)
{
    SendEmail(email, Subject(VL_ContactUs_Subject),
              LocalizationController::GetString(VL_ContactUs_Body, {Common::GenerateSupportReport()}));
}

void SendDataDeletionRequestEmail(const QString& email)
{
    // One moment fills both placeholders, so the time and what follows "GMT" belong together.
    const QString now = Format("{0:yyyy-MM-dd HH:mm:ss} GMT{0:zzz}", DateTime::Now());
    SendEmail(email, Subject(VL_DataDeletionRequest_Subject),
              LocalizationController::GetString(VL_DataDeletionRequest_Body, {now, Common::GenerateSupportReport()}));
}

QString MyEscapeURL(const QString& text)
{
    // An "&" in a body becomes %26 and cannot end the field; a space becomes %20, not "+".
    return QUrl::toPercentEncoding(text);
}

} // namespace Vorlane::SendMailCrossPlatform
