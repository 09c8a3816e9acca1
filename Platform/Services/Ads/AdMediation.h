#pragma once

#include "Platform/Data/EnumNames.h"
#include "Platform/Engine/Event.h"

#include <QColor>
#include <QStringList>

#include <any>
#include <map>
#include <memory>
#include <tuple>

namespace Platform {

NAMED_ENUM(AdFormat, Banner, Interstitial, Rewarded, AppOpen);

/// A place that holds one ad at a time.
struct AdUnit {
    AdFormat format;
    QString id;

    bool operator<(const AdUnit& other) const { return std::tie(format, id) < std::tie(other.format, other.id); }
};

/// The ad that an event is about.
struct AdInfo {
    AdUnit unit;
    QString formatName;
    QString network;
    /// In US dollars.
    double revenue = 0;
};

struct MediationSetup {
    QString sdkKey;
    QString userId;
    bool verboseLogging = false;
    QStringList adUnits;
};

struct BannerSetup {
    QString placement;
    QString customData;
    QColor background;
    std::map<QString, QString> extraParameters;
};

/// The service that loads ads from several networks and draws them over the app. No event is raised from inside a call.
class AdMediation {
public:
    static std::unique_ptr<AdMediation> CreateLocal();
    virtual ~AdMediation() = default;

    virtual QString Version() const = 0;

    virtual void Initialize(const MediationSetup& setup) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual void SetUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual bool IsTablet() const = 0;
    /// Opens the service's own screen about its set-up and its ad units.
    virtual void ShowDebugger() = 0;

    /// Hands the unit an object of another service, such as a bid. It replaces an earlier one of the same key.
    virtual void SetLocalExtraParameter(const AdUnit& unit, const QString& key, const std::any& value) = 0;

    /// A banner sits at the bottom centre of the screen. It starts hidden, and loads by itself.
    virtual void CreateBanner(const QString& id, const BannerSetup& setup) = 0;
    virtual void ShowBanner(const QString& id, const QString& placement) = 0;
    virtual void HideBanner(const QString& id) = 0;

    /// Ends in `Loaded` or `LoadFailed`.
    virtual void Load(const AdUnit& unit) = 0;
    /// No unit is ready while a full-screen ad is up.
    virtual bool IsReady(const AdUnit& unit) const = 0;
    /// Ends in `Hidden`, after any `RewardReceived`, or in `DisplayFailed`. The unit is then empty.
    virtual void Show(const AdUnit& unit, const QString& placement, const QString& customData) = 0;

    Event<> Initialized;
    Event<AdInfo> Loaded;
    Event<AdInfo> Displayed;
    Event<AdInfo> Clicked;
    Event<AdInfo> RevenuePaid;
    Event<AdInfo> RewardReceived;
    Event<AdInfo> Hidden;
    Event<AdInfo> BannerExpanded;
    Event<AdInfo> BannerCollapsed;
    /// These two come with the reason.
    Event<AdInfo, QString> LoadFailed;
    Event<AdInfo, QString> DisplayFailed;
};

} // namespace Platform
