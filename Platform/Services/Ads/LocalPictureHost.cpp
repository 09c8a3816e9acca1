/*
 * Registers a handler that answers a request for a picture by rasterizing the SVG of the same base
 * name, or with 404 when there is none.
 */
#include "Platform/Services/Ads/LocalPictureHost.h"

#include "Platform/Device/Device.h"
#include "Platform/Device/Http.h"
#include "Platform/Widgets/Sprite.h"

#include <QBuffer>
#include <QFileInfo>
#include <QUrl>

namespace Platform::LocalPictureHost {
namespace {

QByteArray AsPng(const Sprite& drawing)
{
    constexpr int pixelsPerPoint = 3;
    QBuffer png;
    drawing.Rasterize(drawing.Size().toSize() * pixelsPerPoint).save(&png, "PNG");
    return png.data();
}

} // namespace

void Serve()
{
    // Drawing and compressing a picture takes several milliseconds, which a real server spends elsewhere.
    const Folder pictures = Device::Content().Subfolder("Cloud/Pictures");
    // The handler copies the folder, since it runs after Serve has returned.
    Http::ServeLocal(
        "pictures",
        [pictures](const HttpRequest& request) -> HttpResponse {
            // Only the last path segment up to its first dot counts, so "/icon.v2.png" looks for
            // "icon.svg".
            const QString name = QFileInfo(QUrl(request.url).path()).baseName() + ".svg";
            if (!Folder::IsSafeName(name) || !pictures.Exists(name))
                return {.status = 404};
            return {.status = 200, .body = AsPng(Sprite::FromBytes(pictures.Read(name)))};
        },
        Http::LocalThread::Background);
}

} // namespace Platform::LocalPictureHost
