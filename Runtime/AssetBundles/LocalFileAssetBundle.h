#pragma once

#include "Platform/Device/Bundle.h"
#include "Runtime/Files/LocalFile.h"

#include <optional>

namespace Vorlane {

/// The file of one variant of a bundle.
class LocalFileAssetBundle final : public LocalFile {
public:
    /// `variant` includes the screen quality. Throws std::invalid_argument for names that would leave their folder.
    LocalFileAssetBundle(InternalFileLocation location, const QString& fileName, const QString& variant);

    /// The packaged file if there is one, else the place for it in persistent storage.
    static LocalFileAssetBundle Locate(const QString& fileName, const QString& variant);

    /// Also the bundle's path in the cloud.
    QString GetRelativeFileName() const override { return relativePath; }

    /// None, with the reason logged, unless the file is intact. A damaged download is deleted, to be fetched again.
    std::optional<Bundle> LoadAssetBundle() const;

private:
    QByteArray Read() const;

    QString relativePath;
};

} // namespace Vorlane
