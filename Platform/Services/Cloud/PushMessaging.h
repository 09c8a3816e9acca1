#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace Platform {

struct PushMessage {
    QString from;
    std::map<QString, QString> data;
    /// Whether a tap on this message opened the app.
    bool notificationOpened = false;
};

/// Messages that a server sends to this installation.
class PushMessaging {
public:
    static std::unique_ptr<PushMessaging> CreateLocal();
    virtual ~PushMessaging() = default;

    /// The listener is given the current token, and every later one. A token is a secret: never log it.
    virtual void ListenForTokens(QObject* owner, std::function<void(const QString&)> listener) = 0;
    /// Messages wait until somebody listens.
    virtual void ListenForMessages(QObject* owner, std::function<void(const PushMessage&)> listener) = 0;
    virtual void StopListening(QObject* owner) = 0;
};

} // namespace Platform
