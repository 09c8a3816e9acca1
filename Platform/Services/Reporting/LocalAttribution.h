#pragma once

#include "Platform/Data/JsonTree.h"
#include "Platform/Engine/Task.h"
#include "Platform/Services/Reporting/Attribution.h"

namespace Platform {

/// Writes what it is sent to a journal of the local store. Every installation is organic, and its links lead to a
/// reserved host that nobody owns.
class LocalAttribution final : public QObject, public Attribution {
public:
    static constexpr auto journal = "attribution";

    QString Version() const override { return "local"; }
    void SetDebug(bool debug) override { debugging = debug; }
    void DebugLog(const QString& method, const QString& text) override;
    void Initialize(const QString& developerKey, const QString& appId) override;
    void SetCustomerUserId(const QString& id) override { customerUserId = id; }
    void SetInviteTemplateId(const QString& id) override { inviteTemplateId = id; }
    void SetUninstallToken(const QString& token) override;
    void Start() override;
    void StartAdRevenue() override { adRevenueStarted = true; }
    void HandlePushNotifications() override { handlesPushNotifications = true; }
    void SetStopped(bool stop) override { stopped = stop; }

    QString InstallId() const override;
    void SendEvent(const QString& name, const std::map<QString, QString>& values) override;
    void LogAdRevenue(const AdRevenue& revenue) override;
    void GenerateUserInviteLink(const LinkParameters& parameters) override;
    void AttributeAndOpenStore(const QString& appId, const QString& campaign,
                               const LinkParameters& parameters) override;

    enum class LinkSource { Browser, PushMessage };
    /// The device's side: a link has brought the app to the front.
    void OpenedThrough(const QString& link, LinkSource source);

private:
    bool Record(const QString& name, const JsonTree& details) const;
    Task<> Report(QString name, JsonTree details, Event<int>* answered);
    Task<> Answer(Event<QString>* event, QString text);
    Task<> FetchConversionData();

    bool debugging = false;
    bool initialized = false;
    bool stopped = false;
    bool adRevenueStarted = false;
    bool handlesPushNotifications = false;
    QString customerUserId;
    QString inviteTemplateId;
};

} // namespace Platform
