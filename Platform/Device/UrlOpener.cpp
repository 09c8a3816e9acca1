#include "Platform/Device/UrlOpener.h"

#include "Platform/Device/Device.h"
#include "Platform/Engine/Log.h"

#include <QDesktopServices>
#include <QUrl>

namespace Platform {
namespace {

bool MayOpen(const QUrl& url)
{
    const QString scheme = url.scheme();
    const bool isWebPage = (scheme == "http" || scheme == "https") && !url.host().isEmpty();
    return url.isValid() && (isWebPage || scheme == "mailto" || scheme == "market");
}

} // namespace

bool UrlOpener::Open(const QString& url)
{
    const QUrl parsed(url);
    if (!MayOpen(parsed)) {
        Log::Warning("Refused to open the link " + url);
        return false;
    }
    // A mail link holds the whole letter, which has no place in the log.
    Log::Info("Opening " + parsed.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
    Opened.Raise(url);
    return !Device::Setup().opensUrls || QDesktopServices::openUrl(parsed);
}

} // namespace Platform
