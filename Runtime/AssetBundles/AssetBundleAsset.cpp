/*
 * Keeps at most one listener registered per reference, moving or dropping it as the address or
 * owner changes.
 */
#include "Runtime/AssetBundles/AssetBundleAsset.h"

namespace Vorlane {

void AssetBundleAsset::Set(const ABAddress& address)
{
    if (address == abAddress)
        return;
    // Removal looks the bundle up by abAddress, so it has to happen before the address changes.
    RemoveListener();
    abAddress = address;
}

void AssetBundleAsset::RemoveListener()
{
    if (listening)
        AssetBundleController::RemoveListener(listening, abAddress);
    listening.clear();
}

bool AssetBundleAsset::BeginLoad(const QObject* owner)
{
    if (IsInvalid()) {
        Debug::LogErrorFormat("AssetBundleAsset Address is invalid [{0}]", abAddress);
        return false;
    }
    if (owner) {
        RemoveListener();
        listening = owner;
    }
    return true;
}

} // namespace Vorlane
