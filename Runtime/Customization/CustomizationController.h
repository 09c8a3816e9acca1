#pragma once

#include "Runtime/AssetBundles/RemoteBundleDownloader.h"
#include "Runtime/BaseService.h"
#include "Runtime/Customization/CustomizationConfig.h"

namespace Vorlane::Customization {

class UserCustomization;

/// Owns the catalogue of backgrounds, pieces and music, and puts the player's choices into effect.
class CustomizationController : public BaseService<CustomizationController> {
public:
    struct Choice {
        QString category;
        QString variant;
    };
    using Selection = std::vector<Choice>;

    /// Empty until the service is usable, and unchanged from then on.
    static const CustomizationConfig& Config() { return instance().config; }
    static const CustomizationCategory* GetCategory(const QString& name) { return Config().Find(name); }
    /// What the player owns.
    static UserCustomization& Data();

    static RemoteBundles AllBundles();
    static RemoteBundles AllThumbnails();
    /// Relative to the persistent-data folder.
    static QString CustomizationDownloadFolder();

    /// These answer false when something must be fetched while offline.
    static bool RequestProductDownload(const CustomizationProduct& product, const DownloadListener& listener = {});
    static bool RequestBundleDownload(std::shared_ptr<RemoteBundle> bundle, const DownloadListener& listener,
                                      bool clearQueue);
    static bool RequestBundleDownloads(RemoteBundles bundles, const DownloadListener& listener, bool clearQueue,
                                       bool priorityDownload);

    /// Downloads what the choices need, then stores and applies them all. When a download does not arrive, it tells
    /// the player and stores none. Fails for a category or variant that the catalogue lacks.
    static Task<> ApplyCustomizationSelection(Selection changedOptions);
    /// Discards what has been downloaded, fetches it again and applies the current choices. Offline it discards
    /// nothing.
    static Task<> RefreshCurrentCustomization();

    static Task<> PreloadDefaults();
    static Task<> PreloadThumbnails(std::function<void()> onPreloadComplete = {});

protected:
    Task<> SetupInternal() override;
    Task<> InitializeInternal() override;

private:
    static Task<> OnCustomizationChangesDownloadCompleted(Selection changedOptions);
    void OnGameOptionModifiedEvent(const QString& optionName);

    CustomizationConfig config;
};

} // namespace Vorlane::Customization
