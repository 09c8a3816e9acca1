/*
 * Turns device reachability and HTTP probes into a raw and a stable connection state, and raises
 * events when they change. `OnFixedUpdate` starts the regular probes; each answer goes through
 * `SetConnected`, and a change there starts a debounce that sets the stable state later. When the
 * device has no network, both states drop at once, without a probe or a wait.
 */
#include "Runtime/Online/OnlineStatusController.h"

#include "Platform/Device/Device.h"
#include "Platform/Device/Http.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Bridges/Firebase/FirebaseManager.h"
#include "Runtime/Misc/VorlaneSettingsBase.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"

#include <QScopeGuard>

namespace Vorlane {
namespace {

// Seconds between probes while the raw state reads false, whatever the configuration says.
constexpr double offlineRefreshInterval = 1;

struct ConnectivitySettings : VorlaneSettingsBase<ConnectivitySettings> {
    static constexpr auto reference = "connectivitySettings";

    /// Any address that reliably answers a GET.
    QString probeUrl;

    RECORD_FIELDS(probeUrl)
};

/// Announces a change of a known state, and then stores the value even if the announcement throws.
void Change(std::optional<bool>& state, bool value, const std::function<void()>& announce)
{
    const auto store = qScopeGuard([&] { state = value; });
    // An empty state equals neither true nor false, so the first value is stored unannounced; a
    // repeated value is not announced either.
    if (state == !value)
        announce();
}

} // namespace

OnlineStatusController::OnlineStatusController()
{
    Http::ServeLocal("probe", [](const HttpRequest&) { return HttpResponse{.status = 200}; });
}

Task<> OnlineStatusController::WaitForConnectionStatus()
{
    return WaitUntil([] { return instance().connected.has_value(); });
}

void OnlineStatusController::RefreshConnection()
{
    instance().Probe().Forget();
}

void OnlineStatusController::UnregisterListener(const QObject* listener)
{
    // The same four events that `RegisterListener` subscribes; `NetworkReachabilityChange` is not
    // among them.
    for (Event<>* event : {&RawConnectionLost, &RawConnectionRestored, &Disconnected, &Reconnected})
        event->Unsubscribe(listener);
}

Task<> OnlineStatusController::SetupInternal()
{
    config = RemoteConfigController::GetRCValueForObject(RCVorlaneInternal::RCVL_ONLINE_CONFIG, OnlineConfig());
    co_return;
}

Task<> OnlineStatusController::InitializeInternal()
{
    RefreshConnection();
    co_await WaitForConnectionStatus();
    // The stable state starts from the raw one directly, without a debounce.
    SetStableConnected(Connected());
}

void OnlineStatusController::OnFixedUpdate()
{
    SetNetworkReachable(Device::IsOnline());
    timeSinceLastConnectionChecked += Clock::fixedDeltaTime;
    if (!Device::IsOnline()) {
        // The stable state goes first, so that the debounce which `SetConnected` starts finds
        // nothing left to change and ends without waiting.
        SetStableConnected(false);
        SetConnected(false);
    } else if (timeSinceLastConnectionChecked >=
               (Connected() ? config.ConnectionRefreshTimer : offlineRefreshInterval)) {
        RefreshConnection();
    }
}

Task<> OnlineStatusController::Probe()
{
    // Reset at the start of a probe, so the interval runs from start to start and not from the
    // answer.
    timeSinceLastConnectionChecked = 0;
    SetConnected(co_await IsConnected());
}

Task<bool> OnlineStatusController::IsConnected()
{
    if (!Device::IsOnline())
        co_return false;
    const HttpRequest request{.url = ConnectivitySettings::instance().probeUrl,
                              .timeout = static_cast<double>(config.OnlineTimeout)};
    co_return (co_await Http::Send(this, request)).Succeeded();
}

Task<> OnlineStatusController::DisconnectedTask()
{
    return Debounce(false);
}

Task<> OnlineStatusController::ReconnectedTask()
{
    return Debounce(true);
}

Task<> OnlineStatusController::Debounce(bool value)
{
    if (StableConnected() == value)
        co_return;
    co_await WaitSeconds(value ? config.ReconnectionChangeThresholdDuration
                               : config.DisconnectionChangeThresholdDuration);
    SetStableConnected(value);
}

void OnlineStatusController::SetConnected(bool value)
{
    Change(connected, value, [&] {
        FirebaseManager::SetCrashlyticsCustomKey("online_status", Format("{0}", value));
        (value ? RawConnectionRestored : RawConnectionLost).Raise();
        // A flip within the threshold cancels the pending change. With the default 3 seconds, a
        // loss that ends after 2 leaves the stable state true, and the new `Debounce(true)`
        // returns without waiting, so neither `Disconnected` nor `Reconnected` is raised.
        if (debounce.IsRunning()) {
            debounce.Cancel();
            Log("Reconnection Cancelled");
        }
        debounce = value ? ReconnectedTask() : DisconnectedTask();
    });
}

void OnlineStatusController::SetStableConnected(bool value)
{
    Change(stableConnected, value, [&] {
        Debug::Log(value ? "[OnlineManager] : Reconnected" : "[OnlineManager] : Disconnected");
        (value ? Reconnected : Disconnected).Raise();
    });
}

void OnlineStatusController::SetNetworkReachable(bool value)
{
    Change(networkReachable, value, [&] {
        Debug::Log(value ? "[OnlineManager] : Network Reachability Restored"
                         : "[OnlineManager] : Network Reachability Lost");
        NetworkReachabilityChange.Raise(value);
    });
}

} // namespace Vorlane
