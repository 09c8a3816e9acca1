#include "Runtime/AssetBundles/RemoteBundle.h"

#include "Platform/Device/Device.h"
#include "Runtime/AssetBundles/AssetBundleController.h"
#include "Runtime/AssetBundles/PrettyBytes.h"
#include "Runtime/Bridges/Firebase/FirebaseManager.h"

namespace Vorlane {

RemoteBundle::RemoteBundle(RemoteBundleDefinition definition)
    : bundleDefinition(std::move(definition)),
      localFileAB(LocalFileAssetBundle::Locate(bundleDefinition.AssetBundleName(), GetVariant()))
{
}

QString RemoteBundle::GetVariant() const
{
    return AssetBundleController::ApplyScreenQualityVariant(bundleDefinition.AssetBundleName(),
                                                            bundleDefinition.Theme());
}

DownloadStatus RemoteBundle::Status() const
{
    if (localFileAB.Exists())
        return DownloadStatus::Downloaded;
    return downloadTask.IsRunning() ? DownloadStatus::Downloading : DownloadStatus::Pending;
}

Task<> RemoteBundle::Download()
{
    if (IsDownloaded())
        return Completed();
    if (!downloadTask.IsRunning())
        downloadTask = Transfer();
    return downloadTask;
}

Task<> RemoteBundle::Transfer()
{
    const QString path = localFileAB.GetRemoteRelativeFilePath();
    const QString name = path.section('/', -1);
    Debug::Log("Download started: " + name);
    progress = {};

    FileStore& store = FirebaseManager::ProjectStorage();
    const FileStore::Metadata expected = co_await store.GetMetadata(path);
    if (expected.size > Bundle::maxFileSize) {
        Debug::LogWarning(Format("{0} is not downloaded: at {1} it is far larger than any bundle may be", name,
                                 PrettyBytes::ToPrettySize(expected.size, 1)));
        co_return;
    }
    // The transfer belongs to the store, and may go on after this bundle.
    const QByteArray file = co_await store.Download(path, [self = QPointer(this)](FileStore::Progress reported) {
        if (self)
            self->progress = reported;
    });
    if (FileStore::Metadata::Of(file) != expected)
        throw BundleError("The download of " + name.toStdString() + " does not match its size and checksum");
    static_cast<void>(Bundle::Parse(file));

    // Written whole or not at all, so that a bundle never counts as downloaded while its file is incomplete, and on the
    // writing thread: a sync can take longer than a frame, and a bundle is often downloaded while a dialog opens.
    co_await Device::Data().WriteAsync(localFileAB.BuildRelativeFilePath(), file);
    AssetBundleController::ForgetReadAhead(localFileAB);
    Debug::Log("Download completed: " + name);
}

} // namespace Vorlane
