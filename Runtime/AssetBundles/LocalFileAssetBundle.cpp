/*
 * Finds, reads and, when damaged, discards the file of one bundle variant. Locate picks the place,
 * Reading packs the read into a function that another thread may run, and LoadAssetBundle runs
 * such a function and turns its runtime errors into log entries and an empty result.
 */
#include "Runtime/AssetBundles/LocalFileAssetBundle.h"

#include "Platform/Device/Device.h"
#include "Runtime/AssetBundles/BundleNaming.h"
#include "Runtime/Debug/Debug.h"

namespace Vorlane {

// The path is built from the two members before it, so their order of declaration in the class
// matters.
LocalFileAssetBundle::LocalFileAssetBundle(InternalFileLocation location, const QString& bundleName,
                                           const QString& qualifiedVariant)
    : LocalFile(location),
      fileName(bundleName.toLower()),
      variant(qualifiedVariant),
      relativePath(BundleNaming::RelativePath(fileName, variant))
{
}

std::optional<QString> LocalFileAssetBundle::GetCategoryFolder() const
{
    return BundleNaming::CategoryFolder(fileName);
}

LocalFileAssetBundle LocalFileAssetBundle::Locate(const QString& bundleName, const QString& qualifiedVariant)
{
    const LocalFileAssetBundle packaged(InternalFileLocation::StreamingAssets, bundleName, qualifiedVariant);
    return packaged.Exists()
               ? packaged
               : LocalFileAssetBundle(InternalFileLocation::PersistentDataPath, bundleName, qualifiedVariant);
}

// Damage discards the file, while other runtime errors, such as Place refusing the location, leave
// it alone.
std::optional<Bundle> LocalFileAssetBundle::LoadAssetBundle(const std::function<Bundle()>& read) const
{
    try {
        return read();
    } catch (const DamagedFile& unread) {
        Debug::LogWarning(Format("{0} is not opened: {1}", relativePath, QString::fromUtf8(unread.what())));
        Discard();
    } catch (const BundleError& damage) {
        Debug::LogException(damage, relativePath);
        Discard();
    } catch (const std::runtime_error& error) {
        Debug::LogException(error);
    }
    return std::nullopt;
}

std::function<Bundle()> LocalFileAssetBundle::Reading() const
{
    try {
        const auto [folder, name] = Place();
        // Folder and name are captured by value, so the function may outlive this object.
        return [folder, name] { return Bundle::Parse(folder.Read(name, Bundle::maxFileSize)); };
    } catch (const std::runtime_error&) {
        // A refusal by Place is kept and thrown when the function runs, so failures reach the
        // caller in one spot.
        return [refusal = std::current_exception()]() -> Bundle { std::rethrow_exception(refusal); };
    }
}

std::pair<Folder, QString> LocalFileAssetBundle::Place() const
{
    switch (internalFileLocation) {
    // The packaged path is lower-cased with its folders: "Dice/dice.default_hd" is looked up as
    // "dice/dice.default_hd".
    case InternalFileLocation::StreamingAssets: return {Device::Packaged(), relativePath.toLower()};
    case InternalFileLocation::PersistentDataPath: return {Device::Data(), relativePath};
    default: throw std::runtime_error("An AssetBundle can't exist on RemoteConfig");
    }
}

void LocalFileAssetBundle::Discard() const
{
    if (internalFileLocation == InternalFileLocation::PersistentDataPath)
        Device::Data().Remove(relativePath);
}

} // namespace Vorlane
