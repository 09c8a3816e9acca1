#include "Platform/Services/Ads/LocalPictureHost.h"

#include "Platform/Device/Device.h"
#include "Platform/Device/Http.h"

#include <QUrl>

namespace Platform::LocalPictureHost {

void Serve()
{
    Http::ServeLocal("pictures", [](const HttpRequest& request) -> HttpResponse {
        const Folder pictures = Device::Content().Subfolder("Cloud/Pictures");
        const QString name = QUrl(request.url).path().mid(1);
        if (!Folder::IsSafeName(name) || !pictures.Exists(name))
            return {.status = 404};
        return {.status = 200, .body = pictures.Read(name)};
    });
}

} // namespace Platform::LocalPictureHost
