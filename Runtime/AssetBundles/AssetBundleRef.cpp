#include "Runtime/AssetBundles/AssetBundleRef.h"

#include "Platform/Engine/Log.h"
#include "Runtime/Debug/Debug.h"

#include <algorithm>
#include <typeindex>

namespace Vorlane {
namespace {

BundleAsset AssetOf(const Bundle::Entry& entry)
{
    if (entry.kind == Bundle::Kind::Sound)
        return AudioClip::FromBytes(entry.name, entry.data);
    if (entry.kind == Bundle::Kind::Object)
        return FromJson<BundleObject>(QString::fromUtf8(entry.data));
    if (Sprite sprite = Sprite::FromBytes(entry.data))
        return sprite;
    throw BundleError("The picture cannot be decoded");
}

/// Who is called, and what code runs: the type of the callable, and for a plain function the function itself, since
/// every plain function has the same type.
struct Callback {
    const QObject* owner;
    std::type_index code;
    void (*function)();

    Callback(const QObject* owner, const std::function<void()>& callback)
        : owner(owner), code(callback.target_type()), function(nullptr)
    {
        if (const auto* plain = callback.target<void (*)()>())
            function = *plain;
    }
    bool operator==(const Callback&) const = default;
};

} // namespace

std::optional<BundleAsset> AssetBundleRef::LoadAsset(const QString& assetName, Bundle::Kind kind,
                                                     BundleListener listener)
{
    if (listener.owner) {
        RemoveListener(listener.owner, assetName);
        subscriptions.push_back({assetName, std::move(listener)});
    }
    std::optional<BundleAsset> asset = Find({assetName, kind});
    if (!asset)
        Debug::LogWarning("Asset: " + assetName + " not found on any assetbundle");
    return asset;
}

void AssetBundleRef::RemoveListener(const QObject* owner, const QString& assetName)
{
    std::erase_if(subscriptions, [&](const Subscription& each) {
        return !each.listener.owner || (each.listener.owner == owner && each.assetName == assetName);
    });
}

void AssetBundleRef::NotifyListenersForUnload()
{
    InvokeAssetBundleChangeListener(&BundleListener::onAboutToChange);
}

void AssetBundleRef::ReloadAssetBundle(std::optional<Bundle> bundle, bool loadAllAssets,
                                       std::map<QString, Sprite> decoded)
{
    assetBundle = std::move(bundle);
    assets.clear();
    if (assetBundle) {
        for (auto& [name, picture] : decoded)
            assets.try_emplace({name, Bundle::Kind::Picture}, std::move(picture));
    }
    if (assetBundle && loadAllAssets) {
        for (const Bundle::Entry& entry : assetBundle->Entries())
            Decode(entry);
    }
    InvokeAssetBundleChangeListener(&BundleListener::onChanged);
}

std::optional<BundleAsset> AssetBundleRef::Find(const AssetId& id)
{
    if (assetBundle && !assets.contains(id)) {
        for (const Bundle::Entry& entry : assetBundle->Entries()) {
            if (AssetId(entry.name, entry.kind) == id)
                Decode(entry);
        }
    }
    const auto asset = assets.find(id);
    return asset == assets.end() ? std::nullopt : std::optional(asset->second);
}

void AssetBundleRef::Decode(const Bundle::Entry& entry)
{
    const AssetId id(entry.name, entry.kind);
    if (assets.contains(id))
        return;
    try {
        assets.try_emplace(id, AssetOf(entry));
    } catch (const std::exception& error) {
        Debug::LogException(error, entry.name);
    }
}

void AssetBundleRef::InvokeAssetBundleChangeListener(std::function<void()> BundleListener::* event) const
{
    // Two callbacks are one when they run the same code for the same owner: an owner that reloads several assets of
    // the bundle in one operation hears of it once, and each of its other operations once as well.
    std::vector<Callback> told;
    // A copy, since listeners subscribe anew as they load their assets.
    for (const auto snapshot = subscriptions; const Subscription& each : snapshot) {
        const BundleListener& listener = each.listener;
        const std::function<void()>& callback = listener.*event;
        if (!listener.owner || !callback)
            continue;
        const Callback identity(listener.owner.data(), callback);
        if (std::ranges::count(told, identity) > 0)
            continue;
        told.push_back(identity);
        Platform::Log::Guard(callback);
    }
}

} // namespace Vorlane
