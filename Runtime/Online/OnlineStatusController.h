#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/BaseService.h"
#include "Runtime/Online/IOnlineStatusListener.h"

#include <optional>

namespace Vorlane {

/// In seconds.
struct OnlineConfig {
    /// Of one probe; 0 or less is none.
    int OnlineTimeout = 5;
    /// Between probes while connected.
    int ConnectionRefreshTimer = 1;
    double DisconnectionChangeThresholdDuration = 3;
    double ReconnectionChangeThresholdDuration = 1;

    RECORD_FIELDS(OnlineTimeout, ConnectionRefreshTimer, DisconnectionChangeThresholdDuration,
                  ReconnectionChangeThresholdDuration)
};

/// Tells whether the internet really answers, by probing a web address.
///
/// The raw state follows every probe; the stable state follows the raw one once that has held for a while. A state
/// reads as false until it is known, and becomes known without an event. Listeners still read the old state.
class OnlineStatusController : public BaseService<OnlineStatusController> {
public:
    OnlineStatusController();

    static inline Event<> RawConnectionLost;
    static inline Event<> RawConnectionRestored;
    /// When the device loses its network altogether, this comes at once, before `RawConnectionLost`.
    static inline Event<> Disconnected;
    static inline Event<> Reconnected;
    static inline Event<bool> NetworkReachabilityChange;

    static bool Connected() { return instance().connected.value_or(false); }
    static bool StableConnected() { return instance().stableConnected.value_or(false); }
    static bool NetworkReachable() { return instance().networkReachable.value_or(false); }

    /// Ends once the raw state is known.
    static Task<> WaitForConnectionStatus();
    /// Starts a probe now.
    static void RefreshConnection();

    /// The listener is a `QObject`, with which its registration ends.
    static void RegisterListener(std::derived_from<IOnlineStatusListener> auto* listener)
    {
        RawConnectionLost.Subscribe(listener, &IOnlineStatusListener::OnConnectionLost);
        RawConnectionRestored.Subscribe(listener, &IOnlineStatusListener::OnConnectionRestored);
        Disconnected.Subscribe(listener, &IOnlineStatusListener::OnDisconnected);
        Reconnected.Subscribe(listener, &IOnlineStatusListener::OnReconnected);
    }
    static void UnregisterListener(const QObject* listener);

protected:
    Task<> SetupInternal() override;
    Task<> InitializeInternal() override;
    void OnFixedUpdate() override;

private:
    Task<> Probe();
    Task<bool> IsConnected();
    /// The stable state follows a loss, or a return, once it has lasted its threshold.
    Task<> DisconnectedTask();
    Task<> ReconnectedTask();
    Task<> Debounce(bool value);
    void SetConnected(bool value);
    void SetStableConnected(bool value);
    void SetNetworkReachable(bool value);

    OnlineConfig config;
    double timeSinceLastConnectionChecked = 0;
    std::optional<bool> connected;
    std::optional<bool> stableConnected;
    std::optional<bool> networkReachable;
    /// The loss or return debounce that is waiting; the two never wait at once.
    Task<> debounce;
};

} // namespace Vorlane
