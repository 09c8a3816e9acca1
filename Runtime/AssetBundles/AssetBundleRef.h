#pragma once

#include "Platform/Device/Bundle.h"
#include "Runtime/AssetBundles/BundleAsset.h"

#include <map>
#include <optional>

namespace Vorlane {

/// One open bundle. A reload swaps its content and keeps its listeners.
class AssetBundleRef {
public:
    /// None, with the reason logged, unless there is such an asset of this kind. The listener joins either way.
    std::optional<BundleAsset> LoadAsset(const QString& assetName, Bundle::Kind kind, BundleListener listener);
    bool Exists(const QString& assetName) const { return assetBundle && assetBundle->Contains(assetName); }
    void RemoveListener(const QObject* owner, const QString& assetName);

    void NotifyListenersForUnload();
    /// Assets that were loaded stay usable.
    void UnloadAssetBundle() { assetBundle.reset(); }
    /// Takes the bundle, which is none when its file did not open, and tells the listeners.
    /// Without `loadAllAssets`, an asset is decoded when it is first asked for. `decoded` are pictures of the bundle
    /// that were decoded ahead, by name.
    void ReloadAssetBundle(std::optional<Bundle> bundle, bool loadAllAssets, std::map<QString, Sprite> decoded = {});

private:
    using AssetId = std::pair<QString, Bundle::Kind>;

    struct Subscription {
        QString assetName;
        BundleListener listener;
    };

    std::optional<BundleAsset> Find(const AssetId& id);
    void Decode(const Bundle::Entry& entry);
    void InvokeAssetBundleChangeListener(std::function<void()> BundleListener::* event) const;

    std::optional<Bundle> assetBundle;
    std::map<AssetId, BundleAsset> assets;
    std::vector<Subscription> subscriptions;
};

} // namespace Vorlane
