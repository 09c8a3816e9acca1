/*
 * Plays the attribution service on the device, writing what would be sent to a journal in
 * LocalStore and raising the answers as events. Record is the gate to that journal: it writes only
 * once Initialize has been called and while the service is not stopped. Report builds on it and
 * raises a status only for what was recorded, while Answer raises a text on the next frame. Fails
 * decides between the success and the failure event for links and conversion data.
 */
#include "Platform/Services/Reporting/LocalAttribution.h"

#include "Platform/Device/Device.h"
#include "Platform/Device/UrlOpener.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Services/Local/LocalFaults.h"
#include "Platform/Services/Local/LocalStore.h"

#include <QUrl>
#include <QUrlQuery>

namespace Platform {
namespace {

constexpr int httpOk = 200;
constexpr int httpUnavailable = 503;
constexpr auto unreachable = "The attribution service cannot be reached";
constexpr auto launchedKey = "attribution.launched";

/// An app attaches its listener during start-up, which is over before a real server has matched the installation.
constexpr int framesPerConversion = 90;

// Percent-encoding yields plain ASCII, so reading it as Latin-1 loses nothing.
QString Encoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// Encoding each part keeps separators inside a value from splitting the query: the pair "a b" and
// "c&d" becomes a%20b=c%26d. Order and repeated names are kept.
QString Link(const QString& path, const Attribution::LinkParameters& parameters)
{
    QStringList query;
    for (const auto& [name, value] : parameters)
        query.append(Encoded(name) + "=" + Encoded(value));
    return "https://links.example/" + Encoded(path) + "?" + query.join('&');
}

// Starts from an explicit object, so that no pairs still give an empty object. Of repeated names
// the last value wins.
JsonTree Object(const auto& pairs)
{
    JsonTree object = JsonTree::object();
    for (const auto& [name, value] : pairs)
        object[name.toStdString()] = value;
    return object;
}

bool Fails(Fault fault)
{
    return !Device::IsOnline() || LocalFaults().contains(fault);
}

} // namespace

std::unique_ptr<Attribution> Attribution::CreateLocal()
{
    return std::make_unique<LocalAttribution>();
}

void LocalAttribution::DebugLog(const QString& method, const QString& text)
{
    if (debugging)
        Log::Info(method + text);
}

void LocalAttribution::Initialize(const QString& /*developerKey*/, const QString& /*appId*/)
{
    initialized = true;
}

void LocalAttribution::SetUninstallToken(const QString& token)
{
    LocalStore::SetValue("attribution.uninstallToken", token);
}

void LocalAttribution::Start()
{
    // The launch carries the customer id as it stands now, so SetCustomerUserId has to be called
    // before Start to have an effect here.
    Report("launch", {{"customer_user_id", customerUserId}}, &RequestAnswered).Forget();
    FetchConversionData().Forget();
}

QString LocalAttribution::InstallId() const
{
    return LocalStore::Identifier("attribution.installId");
}

void LocalAttribution::SendEvent(const QString& name, const std::map<QString, QString>& values)
{
    Report(name, Object(values), &InAppEventAnswered).Forget();
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue)
{
    // Ad revenue passes two conditions: StartAdRevenue must have come first, and Record has its
    // own.
    if (!adRevenueStarted)
        return;
    Record("ad_revenue", {{"network", revenue.network},
                          {"mediation", revenue.mediation},
                          {"revenue", revenue.revenue},
                          {"currency", revenue.currency},
                          {"parameters", Object(revenue.parameters)}});
}

void LocalAttribution::GenerateUserInviteLink(const LinkParameters& parameters)
{
    if (Fails(Fault::InviteLink))
        Answer(&InviteLinkFailed, unreachable).Forget();
    else
        Answer(&InviteLinkGenerated, Link(inviteTemplateId, parameters)).Forget();
}

void LocalAttribution::AttributeAndOpenStore(const QString& appId, const QString& campaign,
                                             const LinkParameters& parameters)
{
    Record("cross_promotion", {{"app", appId}, {"campaign", campaign}, {"parameters", Object(parameters)}});
    const QString storeLink = "market://details?id=" + Encoded(appId);
    UrlOpener::Open(storeLink);
    Answer(&StoreLinkGenerated, storeLink).Forget();
}

void LocalAttribution::OpenedThrough(const QString& link, LinkSource source)
{
    if (source == LinkSource::PushMessage && !handlesPushNotifications)
        return;
    if (Fails(Fault::ConversionData))
        Answer(&AppOpenAttributionFailed, unreachable).Forget();
    else
        Answer(&AppOpenAttributed, JsonText(Object(QUrlQuery(QUrl(link)).queryItems(QUrl::FullyDecoded)))).Forget();
}

bool LocalAttribution::Record(const QString& name, const JsonTree& details) const
{
    const bool sending = initialized && !stopped;
    if (sending)
        LocalStore::Record(journal, name, details);
    return sending;
}

// The name and details are taken by value because they must outlast the caller's arguments; the
// event is only pointed to, so it has to live until the next frame. The entry is recorded even
// when the device is offline, and the status is then 503.
Task<> LocalAttribution::Report(QString name, JsonTree details, Event<int>* answered)
{
    if (!Record(name, details))
        co_return;
    co_await NextFrame();
    answered->Raise(Device::IsOnline() ? httpOk : httpUnavailable);
}

Task<> LocalAttribution::Answer(Event<QString>* event, QString text)
{
    co_await NextFrame();
    event->Raise(text);
}

Task<> LocalAttribution::FetchConversionData()
{
    // Going offline cuts the wait short, and the check below then reports the failure.
    for (int frame = 0; frame < framesPerConversion && Device::IsOnline(); ++frame)
        co_await NextFrame();
    // A failure returns before the launch key is written, so the next successful fetch still
    // counts as the first launch.
    if (Fails(Fault::ConversionData)) {
        co_await Answer(&ConversionDataFailed, unreachable);
        co_return;
    }
    // Built before the key is stored; the other way round, is_first_launch would be false even on
    // the first run.
    const JsonTree data{{"af_status", "Organic"},
                        {"af_message", "organic install"},
                        {"is_first_launch", !LocalStore::Value(launchedKey)}};
    LocalStore::SetValue(launchedKey, "true");
    ConversionDataReceived.Raise(JsonText(data));
}

} // namespace Platform
