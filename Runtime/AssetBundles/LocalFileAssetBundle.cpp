#include "Runtime/AssetBundles/LocalFileAssetBundle.h"

#include "Platform/Device/Device.h"
#include "Runtime/AssetBundles/BundleNaming.h"
#include "Runtime/Debug/Debug.h"

namespace Vorlane {

LocalFileAssetBundle::LocalFileAssetBundle(InternalFileLocation location, const QString& fileName,
                                           const QString& variant)
    : LocalFile(location), relativePath(BundleNaming::RelativePath(fileName, variant))
{
}

LocalFileAssetBundle LocalFileAssetBundle::Locate(const QString& fileName, const QString& variant)
{
    const LocalFileAssetBundle packaged(InternalFileLocation::StreamingAssets, fileName, variant);
    return packaged.Exists() ? packaged
                             : LocalFileAssetBundle(InternalFileLocation::PersistentDataPath, fileName, variant);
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
