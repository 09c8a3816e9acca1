/*
 * Runs the app against an editable content folder that stands for the cloud, and checks the
 * services that other features share: remote configuration, localization, the social kit and the
 * debug mode. Content is published before a start, and the tests then compare one run with the
 * next, since some changes take effect a run later. StartFully is the common entry, because the
 * home screen may appear before the last service has finished.
 */
#include "Platform/Device/Preferences.h"
#include "Platform/Services/Local/LocalStore.h"
#include "Platform/Services/Reporting/LocalSocialNetwork.h"
#include "Runtime/Debug/DebugController.h"
#include "Runtime/Debug/DebugInternal.h"
#include "Runtime/IService.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/VorlaneInitializer.h"
#include "Tests/Support/EditableContent.h"
#include "Tests/Support/Journey.h"
#include "Tests/Support/OfflineComplaints.h"

#include <QFile>

namespace Vorlane {
namespace {

using testing::ElementsAre;

class SharedServicesJourney : public Testing::Journey {
protected:
    // Points the app to the fixture's own folder, so what a test publishes is found by its next
    // start.
    SharedServicesJourney() { setup.contentFolder = content.Path(); }

    // Waits for each listed service after the home screen is reached, then lets five frames pass
    // so that work set off by the last one can settle.
    void StartFully()
    {
        StartAtHome();
        WaitFor([] {
            return std::ranges::all_of(VorlaneInitializer::ServiceInits(), &IService::IsInitialized,
                                       &ServiceInitialization::service);
        });
        Frames(5);
    }

    Testing::EditableContent content;
};

TEST_F(SharedServicesJourney, ALanguageAddedInTheCloudIsOfferedFromTheSecondRun)
{
    config["RCVL_LOCALIZATION_CONFIG"] = R"(["en"])";
    // The cloud adds French, but the first run goes on with the values it began with. The fetched
    // list is kept and used from the second start.
    content.PublishConfig(R"({"RCVL_LOCALIZATION_CONFIG": ["en", "fr"]})");

    StartFully();
    EXPECT_THAT(LocalizationController::AvailableLanguages(), ElementsAre("en"));
    EXPECT_EQ(Preferences::GetInt("FIREBASE_CACHE_STATUS"), 1);

    StartFully();
    EXPECT_THAT(LocalizationController::AvailableLanguages(), ElementsAre("en", "fr"));
}

TEST_F(SharedServicesJourney, OfflineFromTheFirstStartEveryServiceFinishesStarting)
{
    setup.profile.online = false;
    for (const char* complaint : Testing::offlineComplaints)
        AllowLog(complaint);
    StartFully();

    for (const ServiceInitialization& each : VorlaneInitializer::ServiceInits())
        EXPECT_EQ(each.service->Status(), ServiceStatus::Initialized) << each.service->ServiceName().toStdString();
    // Texts must resolve without a connection too, so a real translation is read and not just the
    // status.
    EXPECT_EQ(LocalizationController::GetString("VL_Generic_Button_Yes"), "Yes");
}

TEST_F(SharedServicesJourney, TheSocialKitCollectsTheAdvertiserIdOnlyFromTheStartAfterConsent)
{
    setup.profile.country = "FR";
    // Consent is given during the first run, after the kit has started, so that run reports false.
    // The second start already knows the answer and reports true. The last journal entry belongs
    // to the latest start.
    for (const bool collects : {false, true}) {
        StartFully();
        EXPECT_EQ(LocalStore::Journal(LocalSocialNetwork::journal).back().details["collects_advertiser_id"], collects);
    }
}

TEST_F(SharedServicesJourney, OnlyAListedDeviceEntersDebugModeAndGetsTheWholeLog)
{
    content.Publish("dev/iap_products_to_consume", R"({"product_ids": ["gems"]})");
    const auto listAndStart = [&](const QString& id) {
        content.Publish("dev/dev_devices", R"({"device_ids": [")" + id + R"("]})");
        StartFully();
        const Task<QStringList> products = DebugController::FetchIAPProductToConsume();
        // The fetch finishes over several frames; its result is read after that.
        Frames(5);
        return products.Result();
    };
    // A first run is needed to learn the device's id before it can be listed.
    StartFully();
    const QString deviceId = Device::Id();

    // Ids are compared with their case, so the same id in capitals does not count as listed.
    EXPECT_TRUE(listAndStart(deviceId.toUpper()).empty());
    EXPECT_FALSE(DebugInternal::LogFile());
    EXPECT_FALSE(Sees("txtInfo"));

    EXPECT_THAT(listAndStart(deviceId), ElementsAre("gems"));
    EXPECT_TRUE(TextOf("txtInfo").startsWith("SEG:[Install | Not_Engaged]\nRP:0 |  RW:0 | R WR:0 | Last_AI:"));
    Shot("debug-mode");
    // Opening the window again must not repeat the line about the token, which is counted just
    // below.
    DebugController::instance()->Close();
    DebugController::instance()->Show();
    Frames(5);
    EXPECT_EQ(Logged("The installation token is available"), 1);
    // The log may say that a token exists, but the stored value itself must not appear in it.
    EXPECT_EQ(Logged(LocalStore::Value("cloud.installation").value()), 0);

    // The path is taken while the app runs, and the file is read once the app has closed.
    QFile log(DebugInternal::LogFile().value());
    Close();
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("Attempting Anonymous Login"));
}

} // namespace
} // namespace Vorlane
