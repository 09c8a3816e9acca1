#pragma once

namespace Vorlane {

/// The events of `OnlineStatusController`, for a class that wants several of them.
class IOnlineStatusListener {
public:
    virtual ~IOnlineStatusListener() = default;

    /// A single probe has failed, or has succeeded again.
    virtual void OnConnectionLost() {}
    virtual void OnConnectionRestored() {}
    /// The loss, or the return, has lasted.
    virtual void OnDisconnected() {}
    virtual void OnReconnected() {}
};

} // namespace Vorlane
