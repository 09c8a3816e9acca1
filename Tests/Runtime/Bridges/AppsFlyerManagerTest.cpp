/*
 * Runs the AppsFlyer bridge on a local attribution service and checks what reaches the listeners,
 * the store and the journal. The fixture is itself the listener for conversion data and for
 * cross-promotion, and it turns each callback into a line of text in a queue. Its start includes a
 * restart of the app, so calling it again plays a further launch on the same device.
 */
#include "Runtime/Bridges/AppsFlyer/AppsFlyerManager.h"

#include "Platform/Device/UrlOpener.h"
#include "Platform/Services/Local/LocalFaults.h"
#include "Platform/Services/Local/LocalStore.h"
#include "Platform/Services/Reporting/LocalAttribution.h"
#include "Platform/Services/Services.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserUniqueID.h"
#include "Tests/Support/EngineTest.h"

namespace Vorlane {
namespace {

using testing::ElementsAre;

class AppsFlyerManagerTest : public Testing::EngineTest, IAppsFlyerConversionData, IAppsFlyerCrossPromotionHandler {
protected:
    LocalAttribution& Start()
    {
        Restart();
        // The service has to be in place before the manager is initialized. Services owns it, and
        // the reference returned below is meant for this launch only.
        auto& service = Services::Provide<Attribution>(std::make_unique<LocalAttribution>());
        Await(AppsFlyerManager::instance().InitializeService({}));
        AppsFlyerManager::SetConversionDataCallbackListener(this);
        AppsFlyerManager::SetCrossPromotionCallbackListener(this);
        return service;
    }

    QString NextCallback()
    {
        // Callbacks may arrive some frames later. Each line is taken out, so the next call gets
        // the one after it.
        WaitFor([&] { return !heard.empty(); });
        return heard.takeFirst();
    }

private:
    void onConversionDataSuccess(const QString& data) override { heard.append("conversion " + data); }
    // The error text is dropped, because the tests ask only whether the call failed.
    void onConversionDataFail(const QString&) override { heard.append("no conversion"); }
    void onAppOpenAttribution(const QString& data) override { heard.append("opened " + data); }
    void onAppOpenAttributionFailure(const QString&) override { heard.append("not opened"); }
    void onOpenStoreLinkGenerated(const QString& link) override { heard.append("store " + link); }

    QStringList heard;
};

TEST_F(AppsFlyerManagerTest, ForwardsWhereTheInstallationAndEachLaunchCameFrom)
{
    Start();
    const QString id = AppsFlyerManager::AppsFlyerId();
    EXPECT_TRUE(NextCallback().endsWith(R"("is_first_launch":true})"));

    LocalAttribution& service = Start();
    // The id outlives the restart, while is_first_launch turns to false.
    EXPECT_EQ(AppsFlyerManager::AppsFlyerId(), id);
    EXPECT_TRUE(NextCallback().endsWith(R"("is_first_launch":false})"));
    service.OpenedThrough("https://links.example/x?campaign=a%20b", LocalAttribution::LinkSource::PushMessage);
    // The listener gets the parameter decoded: "a%20b" in the link becomes "a b".
    EXPECT_EQ(NextCallback(), R"(opened {"campaign":"a b"})");

    LocalAttribution& cutOff = Start();
    // Goes offline before the conversion data of this launch has come in, so both lookups fail.
    Device::SetOnline(false);
    EXPECT_EQ(NextCallback(), "no conversion");
    cutOff.OpenedThrough("https://links.example/x", LocalAttribution::LinkSource::Browser);
    EXPECT_EQ(NextCallback(), "not opened");
}

TEST_F(AppsFlyerManagerTest, AnInviteLinkNamesThePlayerAndIsEmptyAfterAFailure)
{
    Start();
    EXPECT_EQ(Await(AppsFlyerManager::GenerateAFUserInviteLink()),
              "https://links.example/yatzy?channel=unspecified&campaign=in_app_invite&KTRID=" +
                  UserData::uniqueId().KTRID);

    ExpectLog("AF invite failed to generate: ");
    LocalFaults().insert(Fault::InviteLink);
    // A failure is logged and gives an empty link, with no exception for the caller.
    EXPECT_EQ(Await(AppsFlyerManager::GenerateAFUserInviteLink()), "");
}

TEST_F(AppsFlyerManagerTest, ACrossPromotionOpensTheStoreWithTheAppIdEncoded)
{
    Start();
    QStringList opened;
    UrlOpener::Opened.Subscribe(&Phone(), [&](const QString& url) { opened.append(url); });

    // An empty id opens nothing, as the single entry below shows.
    AppsFlyerManager::CrossPromoteApp("");
    AppsFlyerManager::CrossPromoteApp("a&b=c");

    // Unencoded, "a&b=c" would be read as the id "a" followed by a parameter "b".
    EXPECT_THAT(opened, ElementsAre("market://details?id=a%26b%3Dc"));
    EXPECT_EQ(NextCallback(), "store " + opened.value(0));
}

TEST_F(AppsFlyerManagerTest, SendsNothingOnceConsentIsWithdrawnAndNeverLogsThePushToken)
{
    Start();
    AppsFlyerManager::SetGdprConsent(true);
    AppsFlyerManager::SendEvent("af_rate", {{"Stars", "5"}});
    AppsFlyerManager::SetGdprConsent(false);
    AppsFlyerManager::SendEvent("af_invite", {});
    // Time for an event that was wrongly let through to reach the journal, where it would be the
    // last entry.
    Frames(2);

    const auto sent = LocalStore::Journal(LocalAttribution::journal).back();
    EXPECT_EQ(sent.name + JsonText(sent.details), R"(af_rate{"Stars":"5"})");
    // value() throws if no token was stored, so the test cannot pass for want of one.
    EXPECT_EQ(Logged(LocalStore::Value("attribution.uninstallToken").value()), 0);
}

} // namespace
} // namespace Vorlane
