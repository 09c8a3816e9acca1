/*
 * Builds the plain text that accompanies a support request: a line for each fact about the app,
 * the device and the player, followed by the errors logged so far. The values are read at the
 * moment of the call, so two reports from one run can differ.
 */
#include "Platform/Device/Device.h"
#include "Runtime/Common.h"
#include "Runtime/DPI/DPIController.h"
#include "Runtime/Debug/DebugInternal.h"
#include "Runtime/Misc/GameSettings.h"
#include "Runtime/VorlaneAdapter.h"

namespace Vorlane::Common {
namespace {

QString ErrorsOfThisRun()
{
    QStringList errors;
    for (const Log& entry : DebugInternal::Logs()) {
        // Other entry types, such as warnings, are left out.
        if (entry.Type == LogEntryType::Error || entry.Type == LogEntryType::Exception)
            errors.append(entry.ToString());
    }
    return errors.join('\n');
}

} // namespace

// The log heading is written even when there are no errors, since joining an empty list gives an
// empty string.
QString GenerateSupportReport()
{
    const DeviceProfile& device = Device::Profile();
    const QStringList lines{
        "AppName: " + GameSettings::instance().gameName,
        Format("App version: v{0}", VorlaneAdapter::AppVersion()),
        "Device: " + device.model,
        "Device Unique Identifier: " + Device::Id(),
        Format("Screen DPI: {0} / App DPI: {1}", device.dpi, DPIController::DPI()),
        "OS Version: " + device.os,
        "Language: " + device.LanguageName(),
        "Country: " + CountryTwoLetterISOCode(),
        Format("Screen: {0}:{1}", device.PixelWidth(), device.PixelHeight()),
        VorlaneAdapter::GenerateVersionReport(),
        "SGT: " + VorlaneAdapter::GetSGT(),
        "Support Number: " + VorlaneAdapter::userKTRID(),
    };
    return lines.join('\n') + "\n\n\nLogs : \n" + ErrorsOfThisRun();
}

} // namespace Vorlane::Common
