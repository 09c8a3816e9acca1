#pragma once

#include <QString>

/// Opens the device's mail app with a mail that the player then sends.
namespace Vorlane::SendMailCrossPlatform {

void SendEmail(const QString& email, const QString& subject, const QString& body);

/// These two carry the support report.
void SendContactUsEmail(const QString& email);
void SendDataDeletionRequestEmail(const QString& email);

/// Percent-encodes all but letters, digits and "-._~".
QString MyEscapeURL(const QString& text);

} // namespace Vorlane::SendMailCrossPlatform
