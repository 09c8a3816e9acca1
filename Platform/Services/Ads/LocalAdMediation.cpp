/*
 * Takes test ads through loading, showing, paying and closing, with one Slot of state for each ad
 * unit. Fill marks a slot as loaded after a short wait, and Present empties it again when a
 * full-screen show begins. Banners take a path of their own: CreateBanner keeps filling until it
 * succeeds, and ShowBanner and HideBanner only open and destroy the view. Events come from
 * coroutines, delayed calls or taps, so the call that causes one has returned before it is raised.
 */
#include "Platform/Services/Ads/LocalAdMediation.h"

#include "Platform/Data/Format.h"
#include "Platform/Device/Device.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Services/Ads/LocalAdBidding.h"
#include "Platform/Services/Ads/TestAdBanner.h"
#include "Platform/Services/Ads/TestAdCaptions.h"
#include "Platform/Services/Ads/TestAdScreen.h"
#include "Platform/Services/Local/LocalFaults.h"

namespace Platform {
namespace {

constexpr double loadSeconds = 0.1;
constexpr int narrowestTablet = 600;

struct Offer {
    QString formatName;
    // A pointer to the member rather than its text, so that TitleOf reads the captions in force
    // when an ad opens.
    QString TestAdCaptions::* caption;
    /// What the test network pays for an impression, in dollars.
    double price;
};

// Each AdFormat needs an entry, since TitleOf and InfoOf look it up with at(), which throws when
// there is none.
const std::map<AdFormat, Offer> offers = {
    {AdFormat::Banner, {"BANNER", &TestAdCaptions::banner, 0.0005}},
    {AdFormat::Interstitial, {"INTERSTITIAL", &TestAdCaptions::interstitial, 0.008}},
    {AdFormat::Rewarded, {"REWARDED", &TestAdCaptions::rewarded, 0.012}},
    {AdFormat::AppOpen, {"APP_OPEN", &TestAdCaptions::appOpen, 0.004}},
};

QString TitleOf(AdFormat format)
{
    return TestAdCaptions::Current().*offers.at(format).caption;
}

bool CanLoad()
{
    return Device::IsOnline() && !LocalFaults().contains(Fault::AdLoad);
}

} // namespace

std::unique_ptr<AdMediation> AdMediation::CreateLocal()
{
    return std::make_unique<LocalAdMediation>();
}

void LocalAdMediation::Initialize(const MediationSetup& mediationSetup)
{
    setup = mediationSetup;
    Tween::DelayedCall(this, 0, [this] { Initialized.Raise(); });
}

bool LocalAdMediation::IsTablet() const
{
    // The shorter side decides, so turning the device changes nothing: 1024 by 768 gives 768 and
    // is a tablet, 844 by 390 gives 390 and is not.
    return std::min(Device::Profile().width, Device::Profile().height) >= narrowestTablet;
}

void LocalAdMediation::ShowDebugger()
{
    // Shows only whether there is a key, not the key itself.
    QStringList lines = {Format("SDK key set: {0}", !setup.sdkKey.isEmpty()), "User: " + setup.userId};
    for (const auto& [name, isOn] : switches)
        lines.append(Format("{0}: {1}", name, isOn));
    for (const auto& [unit, slot] : units)
        lines.append(Format("{0} {1}: {2}", unit.format, unit.id, slot.isLoaded ? "loaded" : "empty"));
    TestAdScreen::Open("Mediation debugger")->ShowDetails(lines.join('\n'));
}

void LocalAdMediation::SetLocalExtraParameter(const AdUnit& unit, const QString& key, const std::any& value)
{
    units[unit].parameters[key] = value;
}

void LocalAdMediation::CreateBanner(const QString& id, const BannerSetup& bannerSetup)
{
    const AdUnit unit{AdFormat::Banner, id};
    units[unit].banner = bannerSetup;
    FillBanner(unit).Forget();
}

Task<> LocalAdMediation::FillBanner(AdUnit unit)
{
    // The first attempt is made even when loading is impossible, so that a listener hears of the
    // failure. Later ones wait for CanLoad, which keeps an offline device from raising LoadFailed
    // over and over.
    co_await Fill(unit);
    while (!units[unit].isLoaded) {
        co_await WaitUntil(CanLoad);
        co_await Fill(unit);
    }
}

void LocalAdMediation::ShowBanner(const QString& id, const QString& placement)
{
    const AdUnit unit{AdFormat::Banner, id};
    Slot& slot = units[unit];
    // A call before the banner has loaded is dropped, not kept for later. One made while a view is
    // open does nothing, so there is no second view and no second payment.
    if (!slot.isLoaded || slot.view)
        return;
    Trace(Format("Showing {0} at {1} for {2}", id, placement, slot.banner.customData));
    // Only the exact text "false" turns this off; without the key the banner is adaptive.
    const auto adaptive = slot.banner.extraParameters.find("adaptive_banner");
    const bool isAdaptive = adaptive == slot.banner.extraParameters.end() || adaptive->second != "false";
    slot.view = TestAdBanner::Open(isAdaptive, slot.banner.background);
    slot.view->Clicked.Subscribe(this, [this, unit] { Expand(unit).Forget(); });
    Tween::DelayedCall(this, 0, [this, unit] { RevenuePaid.Raise(InfoOf(unit)); });
}

void LocalAdMediation::HideBanner(const QString& id)
{
    // The slot lets go of the view first, so ShowBanner can open a new one at once. It stays
    // loaded, so a hidden banner needs no new load.
    if (const Ref<TestAdBanner> view = std::exchange(units[{AdFormat::Banner, id}].view, nullptr))
        Destroy(view->node());
}

Task<> LocalAdMediation::Expand(AdUnit unit)
{
    // Taken once, so that all three events agree even if a new bid arrives while the screen is
    // open.
    const AdInfo info = InfoOf(unit);
    Clicked.Raise(info);
    BannerExpanded.Raise(info);
    co_await TestAdScreen::Open(TitleOf(unit.format))->WaitUntilClosed();
    BannerCollapsed.Raise(info);
}

void LocalAdMediation::Load(const AdUnit& unit)
{
    // A second call during a load is ignored: the one load ends in one event for both.
    if (!units[unit].loading.IsRunning())
        units[unit].loading = Fill(unit);
}

// The unit is taken by value, as in the other coroutines here, because the caller's object may be
// gone after the first wait.
Task<> LocalAdMediation::Fill(AdUnit unit)
{
    Trace("Loading " + unit.id);
    co_await WaitRealSeconds(loadSeconds);
    // From here on a listener may ask for the next load.
    units[unit].loading = {};
    if (!setup.adUnits.contains(unit.id)) {
        LoadFailed.Raise(InfoOf(unit), "The ad unit was not named at initialisation");
    } else if (!CanLoad()) {
        // CanLoad fails for two reasons, and being online leaves only the fault.
        LoadFailed.Raise(InfoOf(unit), Device::IsOnline() ? "No network had an ad" : "No network connection");
    } else {
        units[unit].isLoaded = true;
        Loaded.Raise(InfoOf(unit));
    }
}

bool LocalAdMediation::IsReady(const AdUnit& unit) const
{
    const auto slot = units.find(unit);
    return slot != units.end() && slot->second.isLoaded && !isFullscreenAdUp;
}

void LocalAdMediation::Show(const AdUnit& unit, const QString& placement, const QString& customData)
{
    Trace(Format("Showing {0} at {1} for {2}", unit.id, placement, customData));
    Present(unit).Forget();
}

Task<> LocalAdMediation::Present(AdUnit unit)
{
    // The info and the readiness are read before the slot is emptied, since IsReady would be false
    // afterwards. The slot is emptied even if the show then fails: a rewarded ad asked for while
    // an interstitial is up ends in DisplayFailed and must be loaded again.
    const AdInfo info = InfoOf(unit);
    const bool wasReady = IsReady(unit);
    units[unit].isLoaded = false;
    if (!wasReady || LocalFaults().contains(Fault::AdDisplay)) {
        co_await NextFrame();
        DisplayFailed.Raise(info, wasReady ? "The ad could not be drawn" : "The ad is not ready");
        co_return;
    }

    // There is no wait between the check of IsReady and this line, so two shows cannot both pass
    // it.
    isFullscreenAdUp = true;
    TestAdScreen* screen = TestAdScreen::Open(TitleOf(unit.format));
    screen->Clicked.Subscribe(this, [this, info] { Clicked.Raise(info); });
    // Whatever goes wrong on the screen, the show must end when it is closed.
    if (unit.format == AdFormat::Rewarded)
        Log::Guard([&] { screen->PlayVideo(videoSeconds, [this, info] { RewardReceived.Raise(info); }); });
    // Taken before the wait below, because the screen may be closed and destroyed during that
    // frame.
    const Task<> closing = screen->WaitUntilClosed();

    co_await NextFrame();
    // A listener that throws must not keep the show from ending.
    Log::Guard([&] { Displayed.Raise(info); });
    Log::Guard([&] { RevenuePaid.Raise(info); });
    co_await Settled(closing);
    // Cleared before Hidden is raised, so that a listener can show the next ad straight away.
    isFullscreenAdUp = false;
    Hidden.Raise(info);
}

AdInfo LocalAdMediation::InfoOf(const AdUnit& unit)
{
    const Offer& offer = offers.at(unit.format);
    AdInfo info{.unit = unit, .formatName = offer.formatName, .network = "Test network", .revenue = offer.price};
    for (const auto& [key, value] : units[unit].parameters) {
        // The cast gives null for a parameter of another type, which is then skipped. Among
        // several bids the highest wins, but only above the test network's own price: 0.006 loses
        // to 0.008 on an interstitial and beats 0.004 on an app-open ad.
        if (const auto* bid = std::any_cast<LocalBid>(&value); bid && bid->price > info.revenue) {
            info.network = "Test bidder";
            info.revenue = bid->price;
        }
    }
    return info;
}

void LocalAdMediation::Trace(const QString& text) const
{
    if (setup.verboseLogging)
        Log::Info("Mediation: " + text);
}

} // namespace Platform
