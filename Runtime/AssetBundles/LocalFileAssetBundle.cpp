#include "Runtime/AssetBundles/LocalFileAssetBundle.h"

#include "Platform/Device/Device.h"
#include "Runtime/AssetBundles/BundleNaming.h"
#include "Runtime/Debug/Debug.h"

namespace Vorlane {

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

std::optional<Bundle> LocalFileAssetBundle::LoadAssetBundle() const
{
    try {
        return Bundle::Parse(Read());
    } catch (const BundleError& damage) {
        Debug::LogException(damage, relativePath);
        if (internalFileLocation == InternalFileLocation::PersistentDataPath)
            Device::Data().Remove(relativePath);
    } catch (const std::runtime_error& error) {
        Debug::LogException(error);
    }
    return std::nullopt;
}

QByteArray LocalFileAssetBundle::Read() const
{
    switch (internalFileLocation) {
    case InternalFileLocation::StreamingAssets: return Device::Packaged().Read(relativePath.toLower());
    case InternalFileLocation::PersistentDataPath: return Device::Data().Read(relativePath);
    default: throw std::runtime_error("An AssetBundle can't exist on RemoteConfig");
    }
}

} // namespace Vorlane
