#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Runtime/AssetBundles/AssetBundleAsset.h"

/// An `AssetBundleAsset` that a template sets as "bundle/Object".
#define TEMPLATE_ASSET(name)                                                                                           \
    Q_PROPERTY(QString name READ name##Path WRITE name##SetPath)                                                       \
    QString name##Path() const                                                                                         \
    {                                                                                                                  \
        return name.Address().Path();                                                                                  \
    }                                                                                                                  \
    void name##SetPath(const QString& path)                                                                            \
    {                                                                                                                  \
        name.Set(::Vorlane::ABAddress::FromPath(path));                                                                \
    }                                                                                                                  \
    ::Vorlane::AssetBundleAsset name;

namespace Vorlane {

/// A behaviour whose content comes from bundles. It loads before its first frame and after each of their reloads.
class ComponentAB : public Behaviour {
public:
    virtual void LoadAssets() = 0;
    /// Loads again once a bundle that an asset came from has been swapped.
    void OnAssetBundleChanged() { LoadAssets(); }

protected:
    void OnStart() override { LoadAssets(); }

    template <class T>
    std::optional<T> Load(AssetBundleAsset& asset)
    {
        return asset.Load<T>(this, [this] { OnAssetBundleChanged(); });
    }
};

} // namespace Vorlane
