#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Task.h"
#include "Platform/Services/Cloud/PushMessaging.h"

namespace Platform {

/// Hands out a token that lasts as long as the installation, and delivers while the device is online.
class LocalPushMessaging final : public QObject, public PushMessaging {
public:
    void ListenForTokens(QObject* owner, std::function<void(const QString&)> listener) override;
    void ListenForMessages(QObject* owner, std::function<void(const PushMessage&)> listener) override;
    void StopListening(QObject* owner) override;

    /// The server's side: sends a message to this installation.
    Task<> Send(PushMessage message);

private:
    Task<> IssueToken();

    Event<QString> awaitingToken;
    Event<PushMessage> messageReceived;
};

} // namespace Platform
