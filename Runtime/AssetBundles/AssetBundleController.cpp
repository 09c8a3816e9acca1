/*
 * Keeps one open bundle per lower-case name, opens bundles on first use and swaps their content
 * when a variant changes. A request goes through GetOrLoadAssetBundle, which returns the open
 * bundle or finds a file for the player's variant and screen quality, reads it and registers the
 * result. Reloads keep the registered bundle and replace only what it holds, after telling its
 * listeners. ReadAhead can read and decode files on other threads beforehand; the first opening
 * then takes that result if it came from the same file.
 */
#include "Runtime/AssetBundles/AssetBundleController.h"

#include "Platform/Engine/Waits.h"
#include "Runtime/AssetBundles/BundleNaming.h"
#include "Runtime/AssetBundles/LocalFileAssetBundle.h"
#include "Runtime/Common.h"
#include "Runtime/Customization/CustomizationController.h"

namespace Vorlane {
namespace {

std::runtime_error NotFound(const QString& name)
{
    return std::runtime_error("AssetBundle not found " + name.toLower().toStdString());
}

} // namespace

bool AssetBundleController::AssetExist(const ABAddress& address)
{
    if (address.IsInvalid())
        return false;
    // Asking opens the bundle if it is closed, so this check can cost a full load.
    const AssetBundleRef* bundle = instance().GetOrLoadAssetBundle(address.assetBundleName, std::nullopt, true);
    return bundle && bundle->Exists(address.objectName);
}

void AssetBundleController::RemoveListener(const QObject* owner, const ABAddress& address)
{
    // Only an open bundle is searched, so removing a listener does not load anything.
    if (AssetBundleRef* bundle = instance().OpenBundle(address.assetBundleName))
        bundle->RemoveListener(owner, address.objectName);
}

QString AssetBundleController::GetVariant(const QString& bundleName, bool applyScreenQuality)
{
    const auto* category = Customization::CustomizationController::GetCategory(bundleName);
    const QString choice = category ? category->LoadValue() : QString();
    const QString variant = choice.isEmpty() ? BundleNaming::defaultVariant : choice;
    // Callers in this file pass false, because the screen quality is added later, when the file is
    // located. Passing true there would apply it twice.
    return applyScreenQuality ? ApplyScreenQualityVariant(bundleName, variant) : variant;
}

QString AssetBundleController::ApplyScreenQualityVariant(const QString& bundleName, const QString& variant)
{
    return BundleNaming::QualifiedVariant(bundleName, variant, ToString(Common::GetScreenQualityVariant()));
}

void AssetBundleController::LoadAssetBundle(const QString& bundleName, bool loadAllAssets)
{
    instance().GetOrLoadAssetBundle(bundleName, std::nullopt, loadAllAssets);
}

void AssetBundleController::LoadAssetBundleVariant(const QString& bundleName, const QString& variant,
                                                   bool loadAllAssets)
{
    instance().GetOrLoadAssetBundle(bundleName, variant, loadAllAssets);
}

void AssetBundleController::ReloadAssetBundle(const QString& bundleName, bool loadAllAssets)
{
    // The player's choice is looked up at this call, so a new choice has to be stored before the
    // reload.
    ReloadAssetBundleVariant(bundleName, GetVariant(bundleName, false), loadAllAssets);
}

void AssetBundleController::ReloadAssetBundleVariant(const QString& bundleName, const QString& variant,
                                                     bool loadAllAssets)
{
    // The file is found before anything is touched: if it is missing, the open bundle and its
    // listeners stay as they were.
    const std::optional<LocalFileAssetBundle> file = instance().FileToSwapIn(bundleName, variant);
    if (!file)
        return;
    // A returned file means that the bundle is open, so the pointer is not null here.
    AssetBundleRef& bundle = *instance().OpenBundle(bundleName);
    // Listeners hear of the change while the old content is still loaded, so they can let go of it
    // first.
    bundle.NotifyListenersForUnload();
    bundle.ReloadAssetBundle(instance().Read(bundleName, *file), loadAllAssets);
}

Task<> AssetBundleController::ReloadAssetBundleAsync(const QString& bundleName, bool loadAllAssets)
{
    return ReloadAssetBundleVariantAsync(bundleName, GetVariant(bundleName, false), loadAllAssets);
}

Task<> AssetBundleController::ReloadAssetBundleVariantAsync(const QString& bundleName, const QString& variant,
                                                            bool loadAllAssets)
{
    return instance().ReloadAssetBundleAsyncInternal(bundleName, variant, loadAllAssets);
}

std::optional<BundleAsset> AssetBundleController::Load(const ABAddress& address, Bundle::Kind kind,
                                                       BundleListener listener)
{
    AssetBundleRef* bundle = instance().GetOrLoadAssetBundle(address.assetBundleName, std::nullopt, true);
    // Without a bundle the listener is dropped, not kept for a later load.
    return bundle ? bundle->LoadAsset(address.objectName, kind, std::move(listener)) : std::nullopt;
}

AssetBundleRef* AssetBundleController::OpenBundle(const QString& bundleName)
{
    const auto open = dictAssetBundleRefs.find(bundleName.toLower());
    return open == dictAssetBundleRefs.end() ? nullptr : &open->second;
}

/// Without a `variant`, it is the player's choice.
AssetBundleRef* AssetBundleController::GetOrLoadAssetBundle(const QString& bundleName,
                                                            const std::optional<QString>& variant, bool loadAllAssets)
{
    // An open bundle is returned as it is, whatever variant or loadAllAssets the caller asks for.
    // Changing its variant takes one of the reload methods.
    if (AssetBundleRef* open = OpenBundle(bundleName))
        return open;
    const auto file = GetLocalFileAssetBundle(bundleName, variant ? *variant : GetVariant(bundleName, false));
    if (!file)
        return nullptr;

    std::map<QString, Sprite> pictures;
    std::optional<Bundle> content = Read(bundleName, *file, &pictures);
    readAhead.erase(bundleName.toLower());
    // Nothing is registered when the file vanished during the read and no fallback gave content,
    // so a later request tries again. If the file is still there but gave no content, the bundle
    // is registered without any, and later requests get it back without another read until it is
    // reloaded.
    if (!content && !file->Exists())
        return nullptr;
    AssetBundleRef& bundle = dictAssetBundleRefs[bundleName.toLower()];
    bundle.ReloadAssetBundle(std::move(content), loadAllAssets, std::move(pictures));
    return &bundle;
}

std::optional<LocalFileAssetBundle> AssetBundleController::GetLocalFileAssetBundle(const QString& bundleName,
                                                                                   const QString& variant) const
{
    // The variant must arrive without its screen quality, which is added here.
    const QString qualified = ApplyScreenQualityVariant(bundleName, variant);
    try {
        if (auto file = LocalFileAssetBundle::Locate(bundleName, qualified); file.Exists())
            return file;
        // A missing file and a refused name are both logged and end as an empty result, so callers
        // need only test for a value.
        LogException(NotFound(bundleName + "." + qualified));
    } catch (const std::invalid_argument& refusal) {
        LogException(refusal);
    }
    return std::nullopt;
}

std::optional<Bundle> AssetBundleController::Read(const QString& bundleName, const LocalFileAssetBundle& file,
                                                  std::map<QString, Sprite>* pictures)
{
    std::optional<Bundle> content;
    // Only a first opening passes pictures. Reloads pass none and so read the file directly,
    // leaving any read-ahead entry alone.
    if (auto ahead = pictures ? TakeReadAhead(bundleName, file) : std::nullopt) {
        content = file.LoadAssetBundle([&] {
            // This waits if the other thread is still busy and rethrows what it threw, so a failed
            // read surfaces inside LoadAssetBundle, as it would when reading directly.
            ReadyBundle ready = ahead->get();
            *pictures = std::move(ready.pictures);
            return std::move(ready.bundle);
        });
    } else {
        content = file.LoadAssetBundle();
    }
    if (content || file.Exists())
        return content;
    // A damaged download has been deleted, so the player's choice falls back on a variant that is there.
    const auto fallback = GetLocalFileAssetBundle(bundleName, GetVariant(bundleName, false));
    // Another round needs this file to vanish as well, so the recursion stops once a file stays or
    // none is found. The first round has already taken the read-ahead entry, so the fallback is
    // read directly.
    return fallback ? Read(bundleName, *fallback, pictures) : std::nullopt;
}

// Runs on a thread of its own and touches only its own values, not the controller's maps. Of
// several pictures with one name, the first that decodes is kept; one that does not decode is left
// out.
AssetBundleController::ReadyBundle AssetBundleController::ReadyFrom(const std::function<Bundle()>& read)
{
    ReadyBundle ready{.bundle = read(), .pictures = {}};
    for (const Bundle::Entry& entry : ready.bundle.Entries()) {
        if (entry.kind != Bundle::Kind::Picture || ready.pictures.contains(entry.name))
            continue;
        if (Sprite picture = Sprite::FromBytesQuietly(entry.data))
            ready.pictures.emplace(entry.name, std::move(picture));
    }
    return ready;
}

void AssetBundleController::ReadAhead(const QStringList& bundleNames)
{
    AssetBundleController& controller = instance();
    for (const QString& bundleName : bundleNames) {
        // Bundles that are open or already being read are passed over, so repeating a name does
        // not start a second read.
        if (controller.OpenBundle(bundleName) || controller.readAhead.contains(bundleName.toLower()))
            continue;
        try {
            const QString variant = ApplyScreenQualityVariant(bundleName, GetVariant(bundleName, false));
            const LocalFileAssetBundle file = LocalFileAssetBundle::Locate(bundleName, variant);
            // What is missing is told when it is asked for.
            if (!file.Exists())
                continue;
            controller.readAhead[bundleName.toLower()] = {
                .path = file.GetAbsolutePath(),
                .ready = std::async(std::launch::async, ReadyFrom, file.Reading()),
            };
        } catch (const std::invalid_argument&) {
            // A name that would leave its folder is told when it is asked for.
        } catch (const std::system_error&) {
            // Without a thread, the bundle is read when it opens, as ever.
            return;
        }
    }
}

void AssetBundleController::ForgetReadAhead(const LocalFileAssetBundle& file)
{
    // Entries are matched by path, since the file is all the caller gives. Destroying a future
    // from std::async waits for its task, so this can block, and on return the reads it dropped
    // have ended.
    std::erase_if(instance().readAhead,
                  [path = file.GetAbsolutePath()](const auto& ahead) { return ahead.second.path == path; });
}

std::optional<std::future<AssetBundleController::ReadyBundle>>
AssetBundleController::TakeReadAhead(const QString& bundleName, const LocalFileAssetBundle& file)
{
    // The entry leaves the map even when it does not fit, so each is used at most once. If "blue"
    // was read ahead and the player then chose "red", the paths differ and the caller reads "red"
    // directly. Dropping the unused entry waits for its task to end.
    auto ahead = readAhead.extract(bundleName.toLower());
    if (ahead.empty() || ahead.mapped().path != file.GetAbsolutePath())
        return std::nullopt;
    return std::move(ahead.mapped().ready);
}

/// None when there is nothing to swap: the file is missing, or the bundle was not open and now is.
std::optional<LocalFileAssetBundle> AssetBundleController::FileToSwapIn(const QString& bundleName,
                                                                        const QString& variant)
{
    std::optional<LocalFileAssetBundle> file = GetLocalFileAssetBundle(bundleName, variant);
    if (!file) {
        LogException(NotFound(bundleName));
    } else if (!OpenBundle(bundleName)) {
        // The bundle opens straight from the requested variant, so there is no old content to swap
        // and no listener to warn.
        GetOrLoadAssetBundle(bundleName, variant, true);
        file.reset();
    }
    return file;
}

// The names are taken by value because the coroutine goes on after its caller has returned:
// ReloadAssetBundleAsync passes a temporary variant that would be gone by the first resume.
// Exceptions end in the log, so awaiting this task does not tell the caller whether the swap
// worked.
Task<> AssetBundleController::ReloadAssetBundleAsyncInternal(QString bundleName, QString variant, bool loadAllAssets)
{
    try {
        Log("AB reloading started: " + bundleName + "." + ApplyScreenQualityVariant(bundleName, variant));
        const std::optional<LocalFileAssetBundle> file = FileToSwapIn(bundleName, variant);
        if (!file)
            co_return;
        // The reference is used again after both frame waits, so the entry must stay in the map
        // until the end.
        AssetBundleRef& bundle = *OpenBundle(bundleName);
        Log("Notify");
        bundle.NotifyListenersForUnload();
        Log("Unload");
        // From here until the new content arrives, the bundle still counts as open, so requests
        // made in between reach it and do not start a load of their own.
        bundle.UnloadAssetBundle();

        // Reading and decoding get a frame each.
        Log("waiting LoadAssetBundleAsync");
        co_await NextFrame();
        std::optional<Bundle> content = Read(bundleName, *file);
        Log("waiting ReloadAssetBundleAsync");
        co_await NextFrame();
        Log("UnloadUnusedAssets");
        bundle.ReloadAssetBundle(std::move(content), loadAllAssets);
        Log("Done");
    } catch (const std::exception& error) {
        LogException(error);
    }
}

} // namespace Vorlane
