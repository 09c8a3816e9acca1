#pragma once

#include "Runtime/AssetBundles/ABAddress.h"
#include "Runtime/AssetBundles/AssetBundleRef.h"
#include "Runtime/BaseService.h"

namespace Vorlane {

class LocalFileAssetBundle;

/// Keeps one variant of each bundle open, and swaps it for another while the app runs.
///
/// A bundle opens at its first use, in the variant that the player has chosen. What is missing is logged.
class AssetBundleController : public BaseService<AssetBundleController> {
public:
    /// `T` is `Sprite`, `AudioClip` or `BundleObject`.
    template <class T>
    static std::optional<T> LoadAsset(const ABAddress& address, BundleListener listener = {})
    {
        constexpr Bundle::Kind kind = std::same_as<T, Sprite>      ? Bundle::Kind::Picture
                                      : std::same_as<T, AudioClip> ? Bundle::Kind::Sound
                                                                   : Bundle::Kind::Object;
        const std::optional<BundleAsset> asset = Load(address, kind, std::move(listener));
        return asset ? std::optional(std::get<T>(*asset)) : std::nullopt;
    }

    /// Whether the bundle holds an asset of this name, of whatever type.
    static bool AssetExist(const ABAddress& address);
    /// Ends what `owner` subscribed to when it loaded this address.
    static void RemoveListener(const QObject* owner, const ABAddress& address);

    /// The player's choice for the customization category of this name, or "default".
    static QString GetVariant(const QString& bundleName, bool applyScreenQuality);
    static QString ApplyScreenQualityVariant(const QString& bundleName, const QString& variant);

    /// These do nothing when a bundle of that name is open, in whatever variant.
    static void LoadAssetBundle(const QString& bundleName, bool loadAllAssets);
    static void LoadAssetBundleVariant(const QString& bundleName, const QString& variant, bool loadAllAssets);

    /// These tell the bundle's listeners before and after the swap. Without a file for the variant nothing changes.
    static void ReloadAssetBundle(const QString& bundleName, bool loadAllAssets);
    static void ReloadAssetBundleVariant(const QString& bundleName, const QString& variant, bool loadAllAssets);
    static Task<> ReloadAssetBundleAsync(const QString& bundleName, bool loadAllAssets);
    static Task<> ReloadAssetBundleVariantAsync(const QString& bundleName, const QString& variant, bool loadAllAssets);

private:
    static std::optional<BundleAsset> Load(const ABAddress& address, Bundle::Kind kind, BundleListener listener);

    AssetBundleRef* OpenBundle(const QString& bundleName);
    AssetBundleRef* GetOrLoadAssetBundle(const QString& bundleName, const std::optional<QString>& variant,
                                         bool loadAllAssets);
    std::optional<LocalFileAssetBundle> GetLocalFileAssetBundle(const QString& bundleName,
                                                                const QString& variant) const;
    std::optional<Bundle> Read(const QString& bundleName, const LocalFileAssetBundle& file) const;
    std::optional<LocalFileAssetBundle> FileToSwapIn(const QString& bundleName, const QString& variant);
    Task<> ReloadAssetBundleAsyncInternal(QString bundleName, QString variant, bool loadAllAssets);

    /// By lower-case name. It only grows.
    std::map<QString, AssetBundleRef> dictAssetBundleRefs;
};

} // namespace Vorlane
