/*
 * Takes the customization catalogue from the remote config to the choice that is stored and shown.
 * Start restarts the app, puts in a catalogue if one is given and brings the services up; Apply
 * waits for a selection to be handled, and InUse asks which variant a category settles on. Stored
 * preferences and downloaded files outlive that restart, so a test may prepare them before Start,
 * or call Start again to see what the next run makes of them.
 */
#include "Runtime/Customization/CustomizationController.h"

#include "Platform/Device/Device.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Services/Local/LocalFaults.h"
#include "Runtime/AssetBundles/AssetBundleController.h"
#include "Runtime/Customization/UserCustomization.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/Online/OnlineStatusController.h"
#include "Runtime/VorlaneAdapter.h"
#include "Tests/Support/ServiceTest.h"

#include <QDir>
#include <QDirIterator>

namespace Vorlane::Customization {
namespace {

using Controller = CustomizationController;

// Where the download of the Classic dice lies within the device's data folder. Tests delete or
// damage this file behind the controller's back.
constexpr auto classicFile = "assetbundles/CustomizationStore/android/Dice/dice.classic_hd";

class CustomizationControllerTest : public Testing::ServiceTest {
protected:
    // The override goes in after the restart and before the services start, so that it is in place
    // when the controller comes up. Without an argument the shipped catalogue is used.
    void Start(const QString& catalogue = {})
    {
        Restart();
        if (!catalogue.isEmpty())
            RemoteConfigController::OverrideDefault("RCVL_CUSTOM_STORE_CONFIG", catalogue);
        StartServices<LocalizationController, OnlineStatusController, RemoteBundleDownloader, Controller>();
    }

    // This is the variant that is really usable, which can differ from the stored name: with
    // "Classic" stored but not downloaded, it answers "Default".
    static QString InUse(const QString& category) { return Controller::GetCategory(category)->LoadValue(); }
    void Apply(const Controller::Selection& selection) { Await(Controller::ApplyCustomizationSelection(selection)); }

    // The two frames let whatever works frame by frame take notice before the test goes on.
    void GoOffline()
    {
        Device::SetOnline(false);
        Frames(2);
    }
};

TEST_F(CustomizationControllerTest, EveryShippedVariantArrivesWithAllThatTheDefaultHolds)
{
    Start();
    Await(Controller::PreloadThumbnails());
    EXPECT_TRUE(std::ranges::all_of(Controller::AllThumbnails(), &RemoteBundle::IsDownloaded));

    // Names the objects that each variant of a bundle must hold. One that is missing would only
    // show once a player picks that variant.
    const std::map<QString, QStringList> assets{
        {"app_backgrounds", {"Background"}},
        {"dice", {"Dice1", "Dice2", "Dice3", "Dice4", "Dice5", "Dice6", "DiceSlot"}},
        {"sndbackground", {"VL_BackgroundPlaylist"}},
    };
    for (const auto& [name, objects] : assets) {
        for (const CustomizationProduct& product : Controller::GetCategory(name)->Products) {
            SCOPED_TRACE((name + "." + product.Name).toStdString());
            // Holds when exactly one side is true: a remote product is not on the device yet, and
            // a shipped one is. It has to be checked before Apply, which downloads the bundle.
            EXPECT_NE(product.ProductBundle->IsDownloaded(), product.IsRemote);
            // The names go in with the wrong case on purpose, "DICE" for instance. The next check
            // shows that they are found all the same and that the catalogue's own spelling is
            // stored.
            Apply({{name.toUpper(), product.Name.toLower()}});
            EXPECT_EQ(Preferences::GetString(name), product.Name);
            for (const QString& object : objects)
                EXPECT_TRUE(AssetBundleController::AssetExist({name, object}));
        }
    }
}

// The order of choice is the stored variant, then the default, then any variant on the device, and
// last the bare name of the default. The first Start covers the second step, and the other one the
// last two.
TEST_F(CustomizationControllerTest, AChoiceWithoutItsBundleFallsBackOnTheDefaultThenOnAnyThatIsThere)
{
    Preferences::SetString("dice", "Classic");
    Start();
    EXPECT_EQ(InUse("dice"), "Default");

    ExpectLog("dice found product Gold is not downloaded. Fallbacking on any product downloaded");
    // The two spaces are right: cards lists no variants, so there is no product whose name could
    // stand between them.
    ExpectLog("cards found product  is not downloaded");
    ExpectLog("cards does not contains any downloaded products. Fallback on default variant name Red");
    Start(R"({"CustomPieces": {"BundleName": "dice", "DefaultVariantName": "Gold",
                               "Variants": [{"VariantName": "Gold"}, {"VariantName": "Ruby"}]},
              "Backgrounds": {"BundleName": "cards", "DefaultVariantName": "Red"}})");
    EXPECT_EQ(InUse("dice"), "Ruby");
    EXPECT_EQ(InUse("cards"), "Red");
}

// Names that differ only in case count as the same, so "DICE" after "dice" and "default" after
// "Default" are dropped. The name that climbs out of its folder is refused, which leaves one
// category with one bundle.
TEST_F(CustomizationControllerTest, RepeatedAndUnsafeNamesAreLeftOutOfTheCatalogue)
{
    ExpectLog("Skipped a second customization category named DICE");
    ExpectLog("repeated variant default");
    ExpectLog("Refused the bundle name");
    Start(R"({"CustomPieces": {"BundleName": "dice", "DefaultVariantName": "Default",
                  "Variants": [{"VariantName": "Default"}, {"VariantName": "default"}, {"VariantName": "../../Wallet"}]},
              "Backgrounds": {"BundleName": "DICE"}})");

    EXPECT_EQ(Controller::Config().Categories.size(), 1U);
    EXPECT_EQ(Controller::AllBundles().size(), 1U);
    AllowLog("The catalogue has no dice.Ruby");
    EXPECT_THROW(Apply({{"dice", "Ruby"}}), std::invalid_argument);
}

// A paid variant found in use is entered among the purchases at the start. The second Start finds
// it there already and must not add it again.
TEST_F(CustomizationControllerTest, APaidVariantInUseCountsAsOwnedOnce)
{
    Preferences::SetString("dice", "Ruby");
    Start();
    Start();
    EXPECT_EQ(Controller::Data().PurchasedItems, (std::vector<CustomizationItem>{{"dice", "Ruby"}}));
}

TEST_F(CustomizationControllerTest, NothingIsStoredUnlessEveryBundleArrives)
{
    AllowOfflineLog();
    for (const char* line : {"The cloud did not answer", "An exception occured during", "Download cancelled"})
        AllowLog(line);
    // The offline mishap comes last because the check after the loop needs a device that is still
    // offline.
    const std::function<void()> mishaps[] = {
        [] { LocalFaults().insert(Fault::FileTransfer); },
        [] { RemoteBundleDownloader::CancelPendingDownloads(); },
        [] { Device::SetOnline(false); },
    };
    for (const auto& mishap : mishaps) {
        Start();
        // With its file gone Classic has to be downloaded in each round, so the selection below
        // meets a download that was requested before it.
        Device::Data().Remove(classicFile);
        RemoteBundleDownloader::RequestDownload(std::make_shared<RemoteBundle>("dice", "classic"));
        // Felt is on the device and Gold has to be fetched. The selection is stored as a whole, so
        // the failure of Gold must keep Felt from being stored too.
        const Task<> applying =
            Controller::ApplyCustomizationSelection({{"app_backgrounds", "Felt"}, {"dice", "Gold"}});
        // Lets the work get under way, so that the mishap strikes in the middle of it and not
        // before it.
        Frames(3);
        mishap();
        Await(applying);

        WaitFor([&] { return Reads("could not be downloaded"); });
        EXPECT_FALSE(Preferences::HasKey("app_backgrounds") || Preferences::HasKey("dice"));
    }

    Apply({{"app_backgrounds", "Felt"}});
    EXPECT_EQ(InUse("app_backgrounds"), "Felt") << "what is on the device can be chosen offline";
}

TEST_F(CustomizationControllerTest, AChoiceWhoseDownloadIsAlreadyRunningIsWaitedFor)
{
    Start();
    Controller::RequestProductDownload(*Controller::GetCategory("dice")->GetProduct("Classic"));
    Frames(3);
    Apply({{"dice", "Classic"}});
    EXPECT_EQ(InUse("dice"), "Classic");
}

TEST_F(CustomizationControllerTest, ARefreshFetchesAgainOnlyTheCurrentChoicesAndOfflineDeletesNothing)
{
    Start();
    Apply({{"dice", "Gold"}});
    Apply({{"dice", "Classic"}});

    const Folder downloads = Device::Data().Subfolder(Controller::CustomizationDownloadFolder());
    // Belongs to no variant of the catalogue and has a folder of its own. The refresh has to
    // remove both, or the walk below finds the folder empty.
    downloads.WriteText("Retired/retired.classic_hd", "old");
    Await(Controller::RefreshCurrentCustomization());
    EXPECT_EQ(InUse("dice"), "Classic");
    // One download comes from Apply and the other from the refresh.
    EXPECT_EQ(Logged("Download completed: dice.classic_hd"), 2);
    // Gives an unwanted download of Gold time to finish, so that the count below would show it.
    Wait(2);
    EXPECT_EQ(Logged("Download completed: dice.gold_hd"), 1) << "a variant that is not chosen waits until it is";
    EXPECT_FALSE(Controller::GetCategory("dice")->GetProduct("Gold")->ProductBundle->IsDownloaded());
    QDirIterator folders(downloads.Path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (folders.hasNext()) {
        const QString folder = folders.next();
        EXPECT_FALSE(QDir(folder).isEmpty()) << "An empty folder is left: " << folder.toStdString();
    }

    GoOffline();
    Await(Controller::RefreshCurrentCustomization());
    // Had the offline refresh deleted the bundle, this would answer "Default".
    EXPECT_EQ(InUse("dice"), "Classic");
}

TEST_F(CustomizationControllerTest, ADownloadDamagedOnDiskGivesWayToTheDefault)
{
    ExpectLog("The bundle does not match its checksum");
    // Damage has to be noticed both when the app starts with the bundle in use and when the bundle
    // is chosen again while it runs.
    const std::function<void()> waysToOpenIt[] = {[this] { Start(); }, [this] { Apply({{"dice", "Classic"}}); }};
    Start();
    for (const auto& open : waysToOpenIt) {
        Apply({{"dice", "Classic"}});
        // Both words have six letters, so the file keeps its size and only its checksum gives the
        // damage away.
        Device::Data().Write(classicFile, Device::Data().Read(classicFile).replace("circle", "script"));

        open();
        EXPECT_TRUE(AssetBundleController::LoadAsset<Sprite>({"dice", "Dice1"}));
        EXPECT_EQ(InUse("dice"), "Default");
    }
}

TEST_F(CustomizationControllerTest, SwitchingTheMusicOnLeavesSilenceForTheDefaultPlaylist)
{
    Preferences::SetString("sndbackground", "Off");
    Start();
    // Off must outlast a switch to false; only the switch to true replaces it, with Lounge.
    for (const bool on : {false, true}) {
        VorlaneAdapter::GetOption<GameOptionBool>("Music")->SaveValue(on);
        VorlaneAdapter::OnGameOptionModified("Music");
        EXPECT_EQ(InUse("sndbackground"), on ? "Lounge" : "Off");
    }
}

} // namespace
} // namespace Vorlane::Customization
