#include "Runtime/UI/Components/ImageFromWeb.h"

#include "Platform/Device/Device.h"
#include "Platform/Device/Folder.h"
#include "Platform/Device/Http.h"
#include "Platform/Engine/PerRun.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Debug/Debug.h"
#include "Runtime/Misc/Extensions/TweenExtension.h"

#include <QFile>
#include <QFileInfo>

#include <future>
#include <map>
#include <system_error>

namespace Vorlane::UI {

namespace {

constexpr double fadeDuration = 0.2;
/// Far more than any picture that a card or an offer shows; a larger file in the cache is damaged.
constexpr qint64 largestPicture = 16 * 1024 * 1024;

Folder Cache()
{
    return Device::Data().Subfolder("vl_cache");
}

/// The network may send only PNG and JPEG, since an SVG can name files of the device. Null when it is not acceptable.
Sprite AcceptablePicture(const QString& url, const QByteArray& bytes)
{
    return Sprite::IsBitmap(bytes) || url.startsWith("local:") ? Sprite::FromBytes(bytes) : Sprite();
}

/// Throws what keeps the file from being shown: that it is no regular file, is far too large, or is not a picture.
Sprite ReadPicture(const QString& filePath)
{
    const QFileInfo file(filePath);
    // Through the folder, which refuses unread what is no file or far larger than any picture.
    const Sprite sprite = Sprite::FromBytes(Folder(file.absolutePath()).Read(file.fileName(), largestPicture));
    if (!sprite)
        throw FileError(filePath, "not a picture");
    return sprite;
}

/// The pictures of the cache that `ReadAhead` was asked for, by path: decoding a card's picture took more than a
/// millisecond of the frame that opened a sheet of three.
struct PicturesAhead {
    std::map<QString, std::future<QImage>> underWay;
    std::map<QString, Sprite> decoded;
};

/// Null when the picture was not read ahead, or could not be; waits for one that is still being decoded.
Sprite ReadAheadPicture(const QString& fullPath)
{
    PicturesAhead& ahead = PerRun<PicturesAhead>();
    if (const auto kept = ahead.decoded.find(fullPath); kept != ahead.decoded.end())
        return kept->second;
    auto underWay = ahead.underWay.extract(fullPath);
    if (underWay.empty())
        return {};
    const Sprite sprite = Sprite::FromBitmap(underWay.mapped().get());
    if (sprite)
        ahead.decoded.emplace(fullPath, sprite);
    return sprite;
}

/// Also once a download has landed, as if the file had been looked for again.
void LogFound(const QString& fullPath)
{
    Debug::Log("Image File found. Path: " + fullPath);
}

} // namespace

TEMPLATE_TYPE(ImageFromWeb);

void ImageFromWeb::OnStart()
{
    if (!hasTried && !filename.isEmpty())
        TryToLoadSprite();
}

void ImageFromWeb::Set(const QString& cacheName, const QString& address)
{
    filename = cacheName;
    url = address;
    TryToLoadSprite();
}

void ImageFromWeb::Clear()
{
    filename.clear();
    referenceComponent()->SetOverrideSprite({});
}

void ImageFromWeb::TryToLoadSprite()
{
    hasTried = true;
    const bool isNamed = Folder::IsPlainName(filename);
    if (isNamed && ShowCachedFile())
        return;
    if (url.isEmpty()) {
        Debug::LogWarning("File Not found either on persistent, resources or url");
    } else if (!isNamed) {
        Debug::LogError("The picture name " + filename + " is not a plain file name");
    } else {
        Debug::Log("File Not Found. Downloading " + url + "...");
        Download(filename, url).Forget();
    }
}

void ImageFromWeb::ReadAhead(const QStringList& cacheNames)
{
    PicturesAhead& ahead = PerRun<PicturesAhead>();
    const Folder cache = Cache();
    for (const QString& name : cacheNames) {
        if (!Folder::IsPlainName(name))
            continue;
        const QString fullPath = cache.PathOf(name);
        if (ahead.decoded.contains(fullPath) || ahead.underWay.contains(fullPath))
            continue;
        // Quietly: what cannot be shown is told about when it is to be shown.
        const auto decode = [cache, name] {
            try {
                return Sprite::DecodeBitmap(cache.Read(name, largestPicture));
            } catch (const FileError&) {
                return QImage();
            }
        };
        try {
            ahead.underWay.emplace(fullPath, std::async(std::launch::async, decode));
        } catch (const std::system_error&) {
            return; // No thread can be had: each is read as it is shown.
        }
    }
}

Sprite ImageFromWeb::LoadTexture(const QString& filePath)
{
    try {
        return ReadPicture(filePath);
    } catch (const FileError&) {
        return Sprite();
    }
}

bool ImageFromWeb::ShowCachedFile()
{
    if (!Cache().Exists(filename))
        return false;
    const QString fullPath = Cache().PathOf(filename);
    LogFound(fullPath);
    if (const Sprite readAhead = ReadAheadPicture(fullPath)) {
        Show(readAhead);
        return true;
    }
    try {
        Show(ReadPicture(fullPath));
        return true;
    } catch (const FileError& fault) {
        Debug::LogError("Creating sprite from path " + fullPath);
        Debug::LogException(fault);
        QFile::remove(fullPath);
        return false;
    }
}

void ImageFromWeb::Show(const Sprite& sprite)
{
    referenceComponent()->SetOverrideSprite(sprite);
    if (OnSpriteApplied)
        OnSpriteApplied();
}

Task<> ImageFromWeb::Download(QString cacheName, QString address)
{
    const HttpResponse response = co_await Http::Send(this, {.url = address});
    // The cache reads back no larger file: kept, it would be found damaged and downloaded again at every start.
    const bool fits = response.body.size() <= largestPicture;
    // Decoded once: the file in the cache holds the same bytes.
    const Sprite sprite = response.Succeeded() && fits ? AcceptablePicture(address, response.body) : Sprite();
    if (!sprite) {
        const QString fault = !response.Succeeded() ? response.error
                              : fits                ? "The answer is not a picture"
                                                    : "The answer is larger than any picture";
        const QString line = "File " + cacheName + " Download from url " + address + ", Error: " + fault;
        if (response.status == 0)
            Debug::LogWarning(line);
        else
            Debug::LogError(line);
        co_return;
    }
    // On the writing thread, since a sync can take longer than a frame.
    co_await Cache().WriteAsync(cacheName, response.body);
    Debug::Log("File successfully downloaded to " + Cache().PathOf(cacheName));

    co_await NextFrame();
    // Another picture may have been asked for in the meantime.
    if (cacheName != filename)
        co_return;
    co_await TweenExtension::TweenAlpha(referenceComponent(), 0, fadeDuration);
    if (cacheName == filename) {
        LogFound(Cache().PathOf(cacheName));
        Show(sprite);
    }
}

} // namespace Vorlane::UI

#include "moc_ImageFromWeb.cpp"
