#include "Platform/Services/Cloud/LocalFileStore.h"

#include "Platform/Engine/Waits.h"
#include "Platform/Services/Cloud/LocalRequest.h"

namespace Platform {
namespace {

/// Whatever its size, a file takes long enough for its progress to be seen and its transfer to be cut.
constexpr int framesPerTransfer = 30;

} // namespace

LocalFileStore::LocalFileStore(Folder served) : files(std::move(served)) {}

Task<FileStore::Metadata> LocalFileStore::GetMetadata(QString path)
{
    co_return Metadata::Of(co_await Open(path));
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
    co_return files.Read(path);
}

} // namespace Platform
