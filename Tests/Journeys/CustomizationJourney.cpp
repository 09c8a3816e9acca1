/*
 * Uses the customization store as a player would: picks variants, pays with gems or a watched
 * video, saves or closes, and then checks what is owned and what is in use. These are separate
 * states: a purchase makes a variant owned at once, while InUse changes when the store is left
 * with Save. The later tests disturb this path with failing downloads, a lost network or an
 * unusual store configuration. The fixture's helpers act on the screen, but RowOf reaches the row
 * object itself for purchases that are reported from outside the store.
 */
#include "Platform/Engine/Stage.h"
#include "Platform/Services/Local/LocalFaults.h"
#include "Runtime/Audio/AudioController.h"
#include "Runtime/Currencies/VirtualCurrenciesController.h"
#include "Runtime/Customization/CustomizationController.h"
#include "Runtime/Customization/UI/ACustomizationStoreCategory.h"
#include "Runtime/Customization/UI/ACustomizationStoreItem.h"
#include "Runtime/Customization/UI/CustomizationTile.h"
#include "Runtime/Customization/UserCustomization.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/VorlaneAdapter.h"
#include "Tests/Runtime/Ads/AdsJourney.h"
#include "Tests/Support/EditableContent.h"

namespace Vorlane::Customization {
namespace {

using Currencies::VirtualCurrenciesController;

class CustomizationJourney : public Testing::AdsJourney {
protected:
    void OpenStore()
    {
        Tap("home-Customization");
        WaitForStore();
    }

    void WaitForStore()
    {
        // The default die stands for the whole store, so this wait needs a configuration with a
        // dice row that has a Default variant.
        WaitFor([&] { return CanTap("item-dice-Default"); }, "the store");
    }

    void LeaveStoreBy(const QString& button)
    {
        Tap(button);
        // The Save button disappears with the store whichever button closed it, so this serves
        // both Save and Close.
        WaitFor([&] { return !Sees("btnSave"); }, "the store to close");
    }

    /// Swipes the item's row until it shows.
    void Pick(const QString& item)
    {
        const QString name = "item-" + item;
        if (!CanTap(name)) {
            // For "dice-Ruby" the part before the dash gives the row, "dice", and its Default tile
            // gives the height for the swipe. One swipe of 300 to the left must be enough, and a
            // row without a Default tile works only if the item already shows.
            const double y = Phone().Find("item-" + item.section('-', 0, 0) + "-Default").value().rect.center().y();
            Phone().Drag({330, y}, {30, y});
        }
        Tap(name);
    }

    QColor ColorAt(QPointF point)
    {
        const QImage& screen = Phone().Draw();
        // Points are in the profile's units, the image in pixels. With 1170 pixels for a width of
        // 390, the point (2, 400) is read at (6, 1200).
        return screen.pixelColor((point * screen.width() / setup.profile.width).toPoint());
    }

    static int Gems()
    {
        return VirtualCurrenciesController::GetCurrency(Currencies::VirtualCurrencyType::GEMS).amount();
    }
    // Removes the difference: from 50 gems, a count of 30 takes away 20. The count must not exceed
    // the balance.
    static void LeaveGems(int count) { VirtualCurrenciesController::RemoveGems("test", "test", Gems() - count); }
    static QString InUse(const QString& category)
    {
        // The saved choice, not the tile that is marked in an open store.
        return CustomizationController::GetCategory(category)->LoadValue();
    }
    /// The store's row of the category, or null.
    static UI::ACustomizationStoreCategory<>* RowOf(const QString& category)
    {
        // The rows exist while the store is open, so ask after OpenStore and do not keep the
        // pointer once the store has closed.
        for (QObject* each : Stage::Root()->findChildren<QObject*>()) {
            if (auto* row = dynamic_cast<UI::ACustomizationStoreCategory<>*>(each);
                row && row->GetCategory().Name == category)
                return row;
        }
        return nullptr;
    }
    static bool MusicIsOn() { return VorlaneAdapter::TryGetOptionValue<bool>("Music").value(); }
};

TEST_F(CustomizationJourney, AVariantBoughtWithGemsStaysOwnedAfterCloseAndARestart)
{
    StartAtHome();
    // Exactly the price of Ruby, so the purchase must bring the balance to zero.
    LeaveGems(30);
    OpenStore();
    Shot("customization-loading");
    Wait(3);
    Shot("customization");
    Pick("dice-Ruby");
    Tap("option-Cancel");
    Wait(1);
    EXPECT_EQ(Gems(), 30);

    Pick("dice-Ruby");
    // The amount and the word are joined by a no-break space; an ordinary one would not match.
    WaitFor([&] { return CanTap("option-OK") && Reads("for 30\u00A0gems"); });
    Wait(0.5);
    Shot("customization-confirm");
    Tap("option-OK");
    WaitFor([] { return Gems() == 0; });
    Wait(1);
    Shot("customization-unlock");
    // Closing without Save keeps the purchase but not the choice.
    LeaveStoreBy("btnClose");
    EXPECT_EQ(InUse("dice"), "Default");

    StartAtHome();
    OpenStore();
    // No gems are left and no question is confirmed, so the pick can succeed only because Ruby is
    // still owned.
    Pick("dice-Ruby");
    LeaveStoreBy("btnSave");
    EXPECT_EQ(InUse("dice"), "Ruby");
}

TEST_F(CustomizationJourney, AVariantPaidForElsewhereIsOwnedAndMarkedOnlyOnSuccess)
{
    StartAtHome();
    OpenStore();
    UI::ACustomizationStoreCategory<>* dice = RowOf("dice");
    ASSERT_TRUE(dice);

    // Calls the row as a finished purchase would. A failed one must leave both the ownership and
    // the row's choice untouched.
    dice->OnItemPurchaseAttempted(false, "Ruby");
    EXPECT_FALSE(CustomizationController::Data().IsPurchased("dice", "Ruby"));
    EXPECT_FALSE(dice->OptionValueChanged());

    dice->OnItemPurchaseAttempted(true, "Ruby");
    EXPECT_TRUE(CustomizationController::Data().IsPurchased("dice", "Ruby"));
    // Success also selects the variant in the row; it comes into use with the Save below.
    EXPECT_EQ(dice->GetCurrentItemOptionValue(), "Ruby");
    LeaveStoreBy("btnSave");
    EXPECT_EQ(InUse("dice"), "Ruby");
}

TEST_F(CustomizationJourney, SavedDiceBackgroundAndMusicChangeInTheRunningGame)
{
    // Green tells the dice apart: above 200 on the default face, below 100 on Ruby.
    const auto dieFace = [&] { return ColorAt(Phone().Find("die-0").value().rect.center() - QPointF(0, 20)); };
    // A point at the left edge shows the bare table, where blue outweighs green until Felt is
    // chosen.
    const auto table = [&] { return ColorAt({2, 400}); };
    const auto tune = [] { return Audio::AudioController::musicAudioSource()->Clip().Name(); };
    StartAtHome();
    Tap("mode-0");
    WaitForScene("GamePlay");
    Tap("btnRoll");
    Wait(2);
    EXPECT_GT(dieFace().green(), 200);
    EXPECT_GT(table().blue(), table().green());
    EXPECT_EQ(tune(), "CornerTable");

    Tap("menuButton");
    Tap("menu-CustomizationStore");
    WaitForStore();
    Pick("sndbackground-Meadow");
    Pick("app_backgrounds-Felt");
    Pick("dice-Ruby");
    // Confirms the price of Ruby, the one pick of the three that asks.
    Tap("option-OK");
    LeaveStoreBy("btnSave");
    Wait(1);

    Shot("customized-game");
    EXPECT_LT(dieFace().green(), 100);
    EXPECT_LT(table().blue(), table().green());
    // The clip has a different name from its variant: Meadow plays Clover.
    EXPECT_EQ(tune(), "Clover");
    EXPECT_EQ(Audio::AudioController::playlistStatus(), Audio::PlaylistStatus::Playing);
}

TEST_F(CustomizationJourney, WithTooFewGemsNothingIsSpentAndTheCurrencyStoreOpens)
{
    StartAtHome();
    // One gem short of the price of 30.
    LeaveGems(29);
    OpenStore();
    Pick("dice-Ruby");
    Tap("option-OK");
    Wait(2);

    EXPECT_TRUE(CanTap("pack-gems_small"));
    EXPECT_EQ(Gems(), 29);
    EXPECT_FALSE(CustomizationController::Data().IsPurchased("dice", "Ruby"));
}

TEST_F(CustomizationJourney, OnlyAWatchedVideoUnlocks)
{
    StartWithAds();
    OpenStore();
    // Goes through the whole offer again on each call, because an ad closed too early leaves the
    // item locked. The test video counts down from 5 seconds, so 1 is too short and 6 is enough.
    const auto watch = [&](double seconds) {
        Pick("dice-Onyx");
        Tap("option-OK");
        WaitFor([&] { return Sees("btnCloseAd"); });
        CloseAd(seconds);
    };

    watch(1);
    EXPECT_TRUE(Reads("still locked"));
    // Dismisses the message, which would otherwise be in the way of the next pick.
    Tap("option-OK");
    Wait(1);
    watch(6);
    LeaveStoreBy("btnSave");
    EXPECT_EQ(InUse("dice"), "Onyx");
}

TEST_F(CustomizationJourney, TheMusicRowAndTheMusicSwitchAgree)
{
    StartAtHome();
    OpenStore();
    Pick("sndbackground-Off");
    LeaveStoreBy("btnSave");
    // "Off" is an item of the music row, and saving it also turns the Music option off.
    EXPECT_FALSE(MusicIsOn());

    OpenStore();
    Pick("sndbackground-Meadow");
    LeaveStoreBy("btnSave");
    EXPECT_TRUE(MusicIsOn());
    EXPECT_EQ(InUse("sndbackground"), "Meadow");
}

TEST_F(CustomizationJourney, TheMusicSwitchBringsASilentRowBackAndIsAnnouncedOnce)
{
    StartAtHome();
    OpenStore();
    Pick("sndbackground-Off");
    LeaveStoreBy("btnSave");
    QStringList announced;
    // Subscribed after the store has closed, so the list holds what the switch causes and not the
    // save before it.
    VorlaneAdapter::OnGameOptionModifiedEvent.Subscribe(&Phone(), [&](const QString& name) { announced.append(name); });

    Tap("home-GameSettings");
    Wait(0.5);
    Tap("setting-Music");
    // Any tune will do; what matters is that the row no longer says "Off".
    WaitFor([] { return InUse("sndbackground") != "Off"; }, "the music to come back");
    // Leaves time for a second announcement, which could come if the row and the switch kept
    // answering each other.
    Wait(1);
    EXPECT_TRUE(MusicIsOn());
    EXPECT_EQ(announced.count("Music"), 1) << announced.join(", ").toStdString();
    EXPECT_EQ(announced.count("sndbackground"), 1);
}

TEST_F(CustomizationJourney, AFailedDownloadClosesTheStoreWithAnErrorAndChangesNothing)
{
    setup.profile.width = 360;
    setup.profile.height = 640;
    AllowLog("The cloud did not answer");
    AllowLog("An exception occured during");
    StartAtHome();
    OpenStore();
    Wait(3);
    Shot("customization-small");
    Pick("dice-Classic");
    Tap("btnSave");
    Wait(0.2);
    Shot("customization-saving");
    // While the save is running the store cannot be closed.
    EXPECT_FALSE(CanTap("btnClose"));
    // Set only now, so that the store has loaded normally and the download started by Save is what
    // fails.
    LocalFaults().insert(Fault::FileTransfer);

    WaitFor([&] { return Reads("could not be downloaded") && !Sees("btnSave"); });
    EXPECT_EQ(InUse("dice"), "Default");
}

TEST_F(CustomizationJourney, ABundleFarLargerThanAnyShippedIsNotDownloaded)
{
    // Well-formed, with 16 MB on top: checking one of 200 MB took a frame of four seconds.
    const Testing::EditableContent content;
    setup.contentFolder = content.Path();
    const QString served = "CloudFiles/Game/assetbundles/CustomizationStore/android/Dice/dice.classic_hd";
    const Bundle shipped = Bundle::Parse(content.Read(served));
    std::vector<Bundle::Entry> entries(shipped.Entries().begin(), shipped.Entries().end());
    // The ballast alone fills the permitted size, so together with the shipped entries the file is
    // certain to exceed it. Those entries are kept so that size is the only thing wrong with it.
    entries.push_back({Bundle::Kind::Object, "Ballast", QByteArray(Bundle::maxFileSize, '{')});
    content.Write(served, Bundle(std::move(entries)).Serialize());

    StartAtHome();
    OpenStore();
    Pick("dice-Classic");
    Tap("btnSave");
    WaitFor([&] { return Reads("could not be downloaded") && !Sees("btnSave"); });
    EXPECT_EQ(InUse("dice"), "Default");
    EXPECT_EQ(Logged("dice.classic_hd is not downloaded: at 16Mb it is far larger than any bundle may be"), 1);
    // The refusal must come before the transfer, not after a completed one.
    EXPECT_EQ(Logged("Download completed: dice.classic_hd"), 0);
}

TEST_F(CustomizationJourney, AThumbnailCutOffByTheNetworkComesWhenItReturns)
{
    // Counts the items in the open window that have no picture yet.
    const auto missingPictures = [] {
        const auto items =
            Vorlane::UI::ModalManager::instance().modalParent->GetComponentsInChildren<UI::ACustomizationStoreItem>();
        return std::ranges::count_if(items, [](const auto* item) { return !item->Thumbnail(false); });
    };
    AllowLog("RemoteBundleDownloader");
    AllowLog("failed to load.");
    StartAtHome();
    OpenStore();
    Device::SetOnline(false);
    Wait(3);
    // Without a missing picture at this point, the wait below would succeed without proving
    // anything.
    ASSERT_GT(missingPictures(), 0);

    Device::SetOnline(true);
    WaitFor([&] { return missingPictures() == 0; }, "the thumbnails");
}

TEST_F(CustomizationJourney, WithoutGemsAPriceInGemsIsNone)
{
    config["RCVL_GEMS_ENABLED"] = "false";
    StartAtHome();
    const int before = Gems();
    OpenStore();
    Pick("dice-Ruby");
    // No confirmation is tapped: with gems switched off, the pick is free and can be saved
    // directly.
    LeaveStoreBy("btnSave");

    EXPECT_EQ(InUse("dice"), "Ruby");
    EXPECT_EQ(Gems(), before);
}

TEST_F(CustomizationJourney, AChoiceWithoutAnItemMarksNoneAndIsKeptUntilAPick)
{
    config["RCVL_CUSTOM_STORE_CONFIG"] = R"({"SndBackgrounds": {"BundleName": "sndbackground",
        "DefaultVariantName": "Lounge", "Variants": [{"VariantName": "Lounge"}, {"VariantName": "Meadow"}]}})";
    // Counts the tiles that show the selection mark.
    const auto marked = [] {
        const auto tiles =
            Vorlane::UI::ModalManager::instance().modalParent->GetComponentsInChildren<UI::CustomizationTile>();
        return std::ranges::count_if(tiles, [](const auto* tile) { return tile->selectedMark->IsActive(); });
    };
    // This configuration has no dice row, so WaitForStore would never see its tile.
    const auto open = [&] {
        Tap("home-Customization");
        WaitFor([&] { return CanTap("item-sndbackground-Meadow"); }, "the store");
    };
    StartAtHome();
    // The row has no "Off" to stand for the silence.
    VorlaneAdapter::GetOption<GameOptionBool>("Music")->SaveValue(false);
    open();
    EXPECT_EQ(marked(), 0);
    // Saving without a pick must not choose a tune on the player's behalf, which would turn the
    // music on again.
    LeaveStoreBy("btnSave");
    EXPECT_FALSE(MusicIsOn());

    open();
    Pick("sndbackground-Lounge");
    EXPECT_EQ(marked(), 1);
    LeaveStoreBy("btnSave");
    EXPECT_TRUE(MusicIsOn());
}

TEST_F(CustomizationJourney, OfflineTheStoreOffersWhatIsOnTheDevice)
{
    // Default is listed last on purpose: the check on the positions below shows that it is still
    // placed before Ruby.
    config["RCVL_CUSTOM_STORE_CONFIG"] = R"({
        "CustomPieces": {"BundleName": "dice", "DefaultVariantName": "Default",
            "Variants": [{"VariantName": "Classic", "GemCost": 10}, {"VariantName": "Ruby"}, {"VariantName": "Default"}]},
        "SndBackgrounds": {"BundleName": "sndbackground", "DefaultVariantName": "Lounge",
            "Variants": [{"VariantName": "Lounge"}, {"VariantName": "Meadow"}]}})";
    AllowLog("failed to load.");
    StartAtHome();
    // Goes offline before the store opens, so a variant that still needs a download cannot be
    // offered. Classic is left out, and the music row shrinks to one variant and disappears.
    Device::SetOnline(false);
    OpenStore();
    Wait(0.5);

    EXPECT_FALSE(Sees("item-dice-Classic"));
    EXPECT_FALSE(Sees("item-sndbackground-Lounge")) << "one variant is no choice";
    EXPECT_LT(Phone().Find("item-dice-Default")->rect.x(), Phone().Find("item-dice-Ruby").value().rect.x());

    // Paid for elsewhere while the row cannot show it: owned, and the row keeps its mark.
    UI::ACustomizationStoreCategory<>* dice = RowOf("dice");
    ASSERT_TRUE(dice);
    const QString marked = dice->GetCurrentItemOptionValue();
    // Written in lower case here and asked for as "Classic" below, so the name must be matched
    // whatever its case.
    dice->OnItemPurchaseAttempted(true, "classic");
    EXPECT_TRUE(CustomizationController::Data().IsPurchased("dice", "Classic"));
    EXPECT_EQ(dice->GetCurrentItemOptionValue(), marked);
    LeaveStoreBy("btnSave");
    EXPECT_EQ(InUse("dice"), "Default");
}

} // namespace
} // namespace Vorlane::Customization
