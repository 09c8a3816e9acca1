#pragma once

#include "Platform/Engine/Task.h"
#include "Platform/Services/Cloud/FileStore.h"
#include "Runtime/AssetBundles/LocalFileAssetBundle.h"

#include <QObject>

namespace Vorlane {

enum class DownloadStatus { Pending, Downloading, Downloaded };

/// Names a bundle in one theme.
struct RemoteBundleDefinition {
    QString assetBundleName;
    QString theme;
    QString variant = {};

    QString AssetBundleName() const { return assetBundleName.toLower(); }
    QString Theme() const { return theme.toLower(); }
    QString Variant() const { return variant.toLower(); }
    /// Such as "dice.classic".
    QString Fullname() const { return AssetBundleName() + "." + Theme() + (variant.isEmpty() ? "" : "_" + Variant()); }
    QString ToString() const { return Fullname(); }
};

/// A bundle file that is packaged, has been downloaded, or can be fetched from the cloud.
class RemoteBundle final : public QObject {
public:
    /// Throws std::invalid_argument for names that are not single path components.
    explicit RemoteBundle(RemoteBundleDefinition definition);
    RemoteBundle(const QString& bundleName, const QString& theme)
        : RemoteBundle(RemoteBundleDefinition{bundleName, theme})
    {
    }

    const RemoteBundleDefinition& Definition() const { return bundleDefinition; }
    /// The variant part of the file's name.
    QString GetVariant() const;

    /// Asks the disk each time, so it never outlives a deleted file.
    DownloadStatus Status() const;
    bool IsDownloaded() const { return Status() == DownloadStatus::Downloaded; }
    bool IsDownloading() const { return Status() == DownloadStatus::Downloading; }
    bool IsDownloadable() const { return Status() == DownloadStatus::Pending; }

    /// Joins a transfer that is running. The file appears only when it is whole and verified; after a failure the
    /// task fails and the bundle is `Pending` again. A file larger than any bundle may be is not fetched at all: the
    /// task ends with a warning in the log, and the bundle stays `Pending`.
    Task<> Download();
    /// Of the last transfer.
    FileStore::Progress Progress() const { return progress; }

private:
    Task<> Transfer();

    RemoteBundleDefinition bundleDefinition;
    LocalFileAssetBundle localFileAB;
    Task<> downloadTask;
    FileStore::Progress progress;
};

using RemoteBundles = std::vector<std::shared_ptr<RemoteBundle>>;

} // namespace Vorlane
