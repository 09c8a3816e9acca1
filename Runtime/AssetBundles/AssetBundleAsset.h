#pragma once

#include "Runtime/AssetBundles/AssetBundleController.h"

namespace Vorlane {

/// A reference to one asset that follows its bundle's reloads. `T` is `Sprite`, `AudioClip` or `BundleObject`.
///
///     picture->SetSprite(face.Load<Sprite>(this, [this] { Refresh(); }).value_or(Sprite()));
class AssetBundleAsset {
public:
    AssetBundleAsset() = default;
    AssetBundleAsset(ABAddress address) : abAddress(std::move(address)) {}
    AssetBundleAsset(const QString& bundleName, const QString& objectName) : abAddress(bundleName, objectName) {}

    const ABAddress& Address() const { return abAddress; }
    const QString& assetBundleName() const { return abAddress.assetBundleName; }
    const QString& assetName() const { return abAddress.objectName; }
    bool IsInvalid() const { return abAddress.IsInvalid(); }
    bool Exists() const { return AssetBundleController::AssetExist(abAddress); }
    QString ToString() const { return abAddress.ToString(); }

    /// These detach the listener from the old address.
    void Set(const ABAddress& address);
    void Set(const QString& bundleName, const QString& objectName) { Set({bundleName, objectName}); }
    void SetAssetBundleName(const QString& bundleName) { Set(bundleName, assetName()); }

    /// The callbacks replace those of the last load, and end with `owner`.
    template <class T>
    std::optional<T> Load(const QObject* owner, std::function<void()> onAboutToChange, std::function<void()> onChanged)
    {
        if (!BeginLoad(owner))
            return std::nullopt;
        return AssetBundleController::LoadAsset<T>(abAddress,
                                                   {owner, std::move(onAboutToChange), std::move(onChanged)});
    }

    template <class T>
    std::optional<T> Load(const QObject* owner = nullptr, std::function<void()> onChanged = {})
    {
        return Load<T>(owner, {}, std::move(onChanged));
    }

    void RemoveListener();

    RECORD_FIELDS(abAddress)

private:
    bool BeginLoad(const QObject* owner);

    ABAddress abAddress;
    QPointer<const QObject> listening;
};

} // namespace Vorlane
