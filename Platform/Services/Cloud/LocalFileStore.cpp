#include "Platform/Services/Cloud/LocalFileStore.h"

#include "Platform/Engine/Waits.h"
#include "Platform/Services/Cloud/LocalRequest.h"

#include <QCryptographicHash>
#include <QFile>

#include <algorithm>
#include <utility>
#include <vector>

namespace Platform {
namespace {

/// Whatever its size, a file takes long enough for its progress to be seen and its transfer to be cut.
constexpr int framesPerTransfer = 30;
/// A server has its files and their checksums at hand. Here the app's own frames read and check them, a slice each,
/// so that a file of hundreds of megabytes holds none of them up.
constexpr qsizetype bytesPerFrame = qsizetype(1) << 20;

std::vector<QByteArrayView> Slices(const QByteArray& file)
{
    std::vector<QByteArrayView> slices;
    for (qsizetype at = 0; at < file.size(); at += bytesPerFrame)
        slices.push_back(QByteArrayView(file).sliced(at, std::min(bytesPerFrame, file.size() - at)));
    return slices;
}

} // namespace

LocalFileStore::LocalFileStore(Folder served) : files(std::move(served)) {}

Task<FileStore::Metadata> LocalFileStore::GetMetadata(QString path)
{
    const QByteArray file = co_await Open(path);
    QCryptographicHash sha256(QCryptographicHash::Sha256);
    for (bool first = true; const QByteArrayView slice : Slices(file)) {
        if (!std::exchange(first, false))
            co_await NextFrame();
        sha256.addData(slice);
    }
    co_return Metadata{file.size(), sha256.result()};
}

Task<QByteArray> LocalFileStore::Download(QString path, std::function<void(Progress)> onProgress)
{
    QByteArray file = co_await Open(path);
    for (int frame = 1; frame <= framesPerTransfer; ++frame) {
        co_await NextFrame();
        RequireLocalCloud(Fault::FileTransfer);
        onProgress({file.size() * frame / framesPerTransfer, file.size()});
    }
    if (LocalFaults().contains(Fault::FileCorruption) && !file.isEmpty())
        file.back() ^= 1;
    co_return file;
}

Task<QByteArray> LocalFileStore::Open(QString path)
{
    co_await NextFrame();
    RequireLocalCloud(Fault::FileTransfer);
    if (!Folder::IsSafeName(path) || !files.Exists(path))
        throw CloudError(CloudError::Code::NotFound, "The cloud has no file " + path);
    const auto unreadable = [&](const QFile& file) {
        return CloudError(CloudError::Code::Unavailable, "The cloud cannot read " + path + ": " + file.errorString());
    };
    QFile file(files.PathOf(path));
    if (!file.open(QIODevice::ReadOnly))
        throw unreadable(file);
    QByteArray bytes;
    bytes.reserve(file.size());
    while (!file.atEnd()) {
        if (!bytes.isEmpty())
            co_await NextFrame();
        const QByteArray slice = file.read(bytesPerFrame);
        if (slice.isEmpty())
            throw unreadable(file);
        bytes.append(slice);
    }
    co_return bytes;
}

} // namespace Platform
