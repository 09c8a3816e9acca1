#pragma once

#include "Platform/Device/Bundle.h"
#include "Platform/Device/Folder.h"
#include "Runtime/Files/LocalFile.h"

#include <functional>
#include <optional>
#include <utility>

namespace Vorlane {

/// The file of one variant of a bundle.
class LocalFileAssetBundle final : public LocalFile {
public:
    /// The variant includes the screen quality. Throws std::invalid_argument for names that would leave their folder.
    LocalFileAssetBundle(InternalFileLocation location, const QString& bundleName, const QString& qualifiedVariant);

    /// The packaged file if there is one, else the place for it in persistent storage.
    static LocalFileAssetBundle Locate(const QString& bundleName, const QString& qualifiedVariant);

    /// Such as "assetbundles/CustomizationStore/android/Dice/dice.default_hd".
    QString BuildRelativeFilePath() const { return relativePath; }
    QString GetRelativeFileName() const override { return relativePath; }
    /// The path of the bundle in the cloud's file store, which is the same.
    QString GetRemoteRelativeFilePath() const { return relativePath; }
    /// The folder of the bundle's customization category, such as "Dice".
    std::optional<QString> GetCategoryFolder() const;

    /// None, with the reason logged, unless the file is intact and of a bundle's size. A damaged or oversized
    /// download is deleted, to be fetched again.
    std::optional<Bundle> LoadAssetBundle() const { return LoadAssetBundle(Reading()); }
    /// The same, of what `read` gives or throws, in the way of `Reading`.
    std::optional<Bundle> LoadAssetBundle(const std::function<Bundle()>& read) const;
    /// Reads and checks the file, on any thread, throwing what `LoadAssetBundle` tells.
    std::function<Bundle()> Reading() const;

private:
    /// The folder of the file, and its name there.
    std::pair<Folder, QString> Place() const;
    /// Deletes a download; a packaged file stays.
    void Discard() const;

    QString fileName;
    QString variant;
    QString relativePath;
};

} // namespace Vorlane
