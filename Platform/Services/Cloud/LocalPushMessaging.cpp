/*
 * Plays the push server inside the app: tokens and messages go to listeners through two events,
 * and the tasks that raise them wait until the device is online.
 */
#include "Platform/Services/Cloud/LocalPushMessaging.h"

#include "Platform/Device/Device.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Services/Local/LocalStore.h"

namespace Platform {

std::unique_ptr<PushMessaging> PushMessaging::CreateLocal()
{
    return std::make_unique<LocalPushMessaging>();
}

void LocalPushMessaging::ListenForTokens(QObject* owner, std::function<void(const QString&)> listener)
{
    awaitingToken.Subscribe(owner, std::move(listener));
    // Started after subscribing, since the device may already be online. Each registration starts
    // its own task, so a later listener gets the token too.
    IssueToken().Forget();
}

void LocalPushMessaging::ListenForMessages(QObject* owner, std::function<void(const PushMessage&)> listener)
{
    messageReceived.Subscribe(owner, std::move(listener));
}

void LocalPushMessaging::StopListening(QObject* owner)
{
    awaitingToken.Unsubscribe(owner);
    messageReceived.Unsubscribe(owner);
}

Task<> LocalPushMessaging::Send(PushMessage message)
{
    // Both conditions must hold in the same check; until then the message waits in this task.
    co_await WaitUntil([this] { return Device::IsOnline() && messageReceived.HasListeners(); });
    messageReceived.Raise(message);
}

Task<> LocalPushMessaging::IssueToken()
{
    co_await WaitUntil(Device::IsOnline);
    awaitingToken.Raise(LocalStore::Identifier("push.token"));
    awaitingToken.Clear();
}

} // namespace Platform
