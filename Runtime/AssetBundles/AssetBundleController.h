#pragma once

#include "Runtime/AssetBundles/ABAddress.h"
#include "Runtime/AssetBundles/AssetBundleRef.h"
#include "Runtime/BaseService.h"

#include <future>
#include <map>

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

    /// Reads and checks these bundles, in the player's variants, and decodes their pictures, on threads of their own,
    /// so that the frame that opens one does not: the store's bundle took 4.5 million instructions of the frame that
    /// made it. What is wrong with a file is still told, and a damaged download deleted, when the bundle opens.
    static void ReadAhead(const QStringList& bundleNames);
    /// Forgets what was read ahead of this file, which has just been replaced.
    static void ForgetReadAhead(const LocalFileAssetBundle& file);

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
    /// With `pictures`, takes what was read ahead of the file, and its pictures.
    std::optional<Bundle> Read(const QString& bundleName, const LocalFileAssetBundle& file,
                               std::map<QString, Sprite>* pictures = nullptr);
    std::optional<LocalFileAssetBundle> FileToSwapIn(const QString& bundleName, const QString& variant);
    Task<> ReloadAssetBundleAsyncInternal(QString bundleName, QString variant, bool loadAllAssets);

    struct ReadyBundle {
        Bundle bundle;
        std::map<QString, Sprite> pictures;
    };
    struct BundleAhead {
        /// The absolute path of the file that was read.
        QString path;
        std::future<ReadyBundle> ready;
    };
    /// On any thread: the bundle as `read` gives it, with the pictures that decode without a word.
    static ReadyBundle ReadyFrom(const std::function<Bundle()>& read);
    /// Waits for what was read ahead of this file, if anything was.
    std::optional<std::future<ReadyBundle>> TakeReadAhead(const QString& bundleName, const LocalFileAssetBundle& file);

    /// By lower-case name. It only grows.
    std::map<QString, AssetBundleRef> dictAssetBundleRefs;
    /// By lower-case name, until the bundle opens.
    std::map<QString, BundleAhead> readAhead;
};

} // namespace Vorlane
