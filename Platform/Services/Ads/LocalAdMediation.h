/*
 * Keeps a Slot for each ad unit and serves it with coroutines behind the mediation's plain calls.
 * Load and CreateBanner lead to Fill, which sets isLoaded, and Show leads to Present, which clears
 * it. The setters for sound and privacy only record switches, which ShowDebugger lists.
 */
#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Task.h"
#include "Platform/Services/Ads/AdMediation.h"

namespace Platform {

class TestAdBanner;

/// Fills every unit with a placeholder marked "Test ad". Loads fail while the device is offline or `Fault::AdLoad` is
/// in force, and shows while `Fault::AdDisplay` is.
class LocalAdMediation : public QObject, public AdMediation {
public:
    // The reward is raised when a rewarded video has run this long.
    static constexpr double videoSeconds = 5;

    QString Version() const override { return "local"; }
    void Initialize(const MediationSetup& mediationSetup) override;
    void SetMuted(bool muted) override { switches["Muted"] = muted; }
    void SetUserConsent(bool consent) override { switches["User consent"] = consent; }
    void SetDoNotSell(bool doNotSell) override { switches["Do not sell"] = doNotSell; }
    bool IsTablet() const override;
    void ShowDebugger() override;

    void SetLocalExtraParameter(const AdUnit& unit, const QString& key, const std::any& value) override;

    void CreateBanner(const QString& id, const BannerSetup& bannerSetup) override;
    void ShowBanner(const QString& id, const QString& placement) override;
    void HideBanner(const QString& id) override;

    void Load(const AdUnit& unit) override;
    bool IsReady(const AdUnit& unit) const override;
    void Show(const AdUnit& unit, const QString& placement, const QString& customData) override;

private:
    struct Slot {
        std::map<QString, std::any> parameters;
        // Runs from Load until the wait in Fill is over. The fills that FillBanner starts are not
        // kept here.
        Task<> loading;
        bool isLoaded = false;
        /// The rest is for banners.
        BannerSetup banner;
        // Null while the banner is hidden, which is what lets ShowBanner open one.
        Ref<TestAdBanner> view;
    };

    Task<> Fill(AdUnit unit);
    Task<> FillBanner(AdUnit unit);
    Task<> Present(AdUnit unit);
    Task<> Expand(AdUnit unit);
    AdInfo InfoOf(const AdUnit& unit);
    void Trace(const QString& text) const;

    MediationSetup setup;
    std::map<QString, bool> switches;
    std::map<AdUnit, Slot> units;
    // True from just before Present opens its screen until just before Hidden.
    bool isFullscreenAdUp = false;
};

} // namespace Platform
