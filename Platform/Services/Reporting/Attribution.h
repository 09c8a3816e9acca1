#pragma once

#include "Platform/Engine/Event.h"

#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace Platform {

/// What one shown ad earned.
struct AdRevenue {
    QString network;
    QString mediation;
    double revenue = 0;
    QString currency;
    std::map<QString, QString> parameters;
};

/// The service that tells where an installation came from, and makes the links that bring new ones.
/// It answers through its events, on a later frame.
class Attribution {
public:
    using LinkParameters = std::vector<std::pair<QString, QString>>;

    static std::unique_ptr<Attribution> CreateLocal();
    virtual ~Attribution() = default;

    virtual QString Version() const = 0;

    /// In debug mode the service, and its ad-revenue add-on, log what they do.
    virtual void SetDebug(bool debug) = 0;
    virtual void DebugLog(const QString& method, const QString& text) = 0;

    virtual void Initialize(const QString& developerKey, const QString& appId) = 0;
    virtual void SetCustomerUserId(const QString& id) = 0;
    virtual void SetInviteTemplateId(const QString& id) = 0;
    virtual void SetUninstallToken(const QString& token) = 0;
    /// Reports the launch and asks for the conversion data.
    virtual void Start() = 0;
    virtual void StartAdRevenue() = 0;
    /// From now on a launch through a push message counts as an app-open attribution.
    virtual void HandlePushNotifications() = 0;
    /// A stopped service sends nothing.
    virtual void SetStopped(bool stopped) = 0;

    virtual QString InstallId() const = 0;
    virtual void SendEvent(const QString& name, const std::map<QString, QString>& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
    virtual void GenerateUserInviteLink(const LinkParameters& parameters) = 0;
    virtual void AttributeAndOpenStore(const QString& appId, const QString& campaign,
                                       const LinkParameters& parameters) = 0;

    /// The HTTP status of the launch report and of each event.
    Event<int> RequestAnswered;
    Event<int> InAppEventAnswered;

    /// Each with JSON text, a link or the reason of a failure.
    Event<QString> ConversionDataReceived;
    Event<QString> ConversionDataFailed;
    Event<QString> AppOpenAttributed;
    Event<QString> AppOpenAttributionFailed;
    Event<QString> InviteLinkGenerated;
    Event<QString> InviteLinkFailed;
    Event<QString> StoreLinkGenerated;
};

} // namespace Platform
