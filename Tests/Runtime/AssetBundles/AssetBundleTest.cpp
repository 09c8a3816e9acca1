/*
 * Writes small asset bundles into the content folder and checks how they are named, found, opened,
 * read ahead, swapped for another variant and refused. A picture's width serves as its
 * fingerprint, so a test tells from a number which file an asset came from. An opened bundle stays
 * in use until a reload finds another variant. That reload calls back the owners registered
 * through Load, and the widgets at the end of the chain, images, buttons, particles, spawners and
 * sounds, follow it.
 */
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Particles.h"
#include "Runtime/AssetBundles/AssetBundleAsset.h"
#include "Runtime/AssetBundles/BundleNaming.h"
#include "Runtime/AssetBundles/LocalFileAssetBundle.h"
#include "Runtime/AssetBundles/UI/AudioClipAB.h"
#include "Runtime/AssetBundles/UI/ImageAB.h"
#include "Runtime/AssetBundles/UI/SpawnedObjectAB.h"
#include "Tests/Support/ServiceTest.h"

namespace Vorlane {
namespace {

using testing::ElementsAre;

/// The bundle "art" has the variants "default" and "wide", in which the picture "A" is 1 and 2 points wide.
class AssetBundleTest : public Testing::ServiceTest {
protected:
    // Every picture has a width of its own, from 1 to 6 and 9, so a width names both picture and
    // bundle. "New" exists only in "wide", which lets tests watch an asset appear after a swap.
    AssetBundleTest()
    {
        Package("art", "default", {PictureOf("A", 1), PictureOf("B", 5), ObjectOf(1)});
        Package("art", "wide", {PictureOf("A", 2), PictureOf("B", 6), PictureOf("New", 9), ObjectOf(2)});
        Package("other", "default", {PictureOf("A", 3)});
    }

    static Bundle::Entry PictureOf(const QString& name, int width)
    {
        const QString svg = Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="1"/>)", width);
        return {Bundle::Kind::Picture, name, svg.toUtf8()};
    }

    static Bundle::Entry ObjectOf(int width)
    {
        // Doubled braces come out as single ones, so width 1 gives {"template": "Card", "values":
        // {"width": 1}}.
        return {Bundle::Kind::Object, "Thing",
                Format(R"({{"template": "Card", "values": {{"width": {0}}}}})", width).toUtf8()};
    }

    void Package(const QString& name, const QString& variant, std::vector<Bundle::Entry> entries)
    {
        const QString path = BundleNaming::RelativePath(name, BundleNaming::QualifiedVariant(name, variant, "hd"));
        // The path is written in lower case, and a variant such as "DiceRoll" is still found when
        // asked for with its capitals. Packaging the same name and variant again replaces the
        // file, which the read-ahead tests depend on.
        content.Write("Packaged/" + path.toLower(), Bundle(std::move(entries)).Serialize());
    }

    static double WidthOf(const ABAddress& address)
    {
        // value() throws when the picture is missing, so a failed load ends the test instead of
        // passing as some width.
        return AssetBundleController::LoadAsset<Sprite>(address).value().Size().width();
    }

    static void Swap(const QString& variant, bool loadAllAssets = true)
    {
        AssetBundleController::ReloadAssetBundleVariant("art", variant, loadAllAssets);
    }

    template <class T>
    T* Make(const QString& qml)
    {
        // Finds the component on the built root, as with a Button, or on a node below or around
        // it, as with a spawner inside a Node.
        T* component = Build(qml)->GetComponentInChildren<T>();
        Frames(1);
        return component;
    }
};

TEST(BundleNamingTest, PathsFollowTheCategoryAndOnlySoundsLackAQuality)
{
    const auto path = [](const QString& name, const QString& variant) {
        return BundleNaming::RelativePath(name, BundleNaming::QualifiedVariant(name, variant, "md"));
    };
    const QString store = "assetbundles/CustomizationStore/android/";
    // The folder keeps the capitals of "Dice", while the file name is lower-cased and ends in
    // variant and quality.
    EXPECT_EQ(path("Dice", "Classic"), store + "Dice/dice.classic_md");
    EXPECT_EQ(path("sndbackground", "Jazz"), store + "Music/sndbackground.jazz");
    // The thumbnail shares the Music folder and the prefix of the sound but keeps its quality
    // suffix, so the prefix alone does not decide.
    EXPECT_EQ(path("sndbackground_thumbnail_jazz", "default"), store + "Music/sndbackground_thumbnail_jazz.default_md");
    EXPECT_EQ(path("sndfx", "default"), "assetbundles/android/sndfx.default");
    // A name or variant that would climb out of the bundle folder throws instead of producing a
    // path.
    EXPECT_THROW(path("../Wallet", "default"), std::invalid_argument);
    EXPECT_THROW(path("dice", "/../../x"), std::invalid_argument);
}

TEST_F(AssetBundleTest, AnOpenBundleKeepsItsVariantUntilAReloadFindsAnother)
{
    // Bundle names ignore case, so "ART" opens "art".
    EXPECT_EQ(WidthOf(FromJson<ABAddress>(R"({"assetBundleName": "ART", "objectName": "A"})")), 1);
    // Without effect here, because "art" is already open with its default variant: the width is
    // still 1 below.
    AssetBundleController::LoadAssetBundleVariant("art", "wide", true);
    // The reload tries the qualified file first and then the bare name. When both are missing, the
    // open variant stays in use.
    ExpectLog("AssetBundle not found art.missing_hd");
    ExpectLog("AssetBundle not found art");
    Swap("missing");
    EXPECT_EQ(WidthOf({"art", "A"}), 1);

    Swap("Wide", false);
    EXPECT_EQ(WidthOf({"art", "A"}), 2);
}

TEST_F(AssetBundleTest, WhatIsMissingDamagedOrOfAnotherTypeIsLoggedAndYieldsNone)
{
    content.WriteText("Packaged/assetbundles/android/broken.default_hd", "VLB1");
    // Asset names do heed case, so "a" misses "A". "Thing" is in the bundle but is an object, and
    // asking for it as a sprite fails with the same message as a missing one.
    const std::pair<ABAddress, QString> cases[] = {
        {{"art", "a"}, "Asset: a not found on any assetbundle"},
        {{"art", "Thing"}, "Asset: Thing not found on any assetbundle"},
        {{"nowhere", "A"}, "AssetBundle not found nowhere.default_hd"},
        {{"../art", "A"}, "Refused the bundle name"},
        {{"broken", "A"}, "The bundle is cut short"},
        {{}, "AssetBundleAsset Address is invalid [('' - '')]"},
    };
    for (const auto& [address, line] : cases) {
        ExpectLog(line);
        EXPECT_FALSE(AssetBundleAsset(address).Load<Sprite>()) << line.toStdString();
    }
    // Existence is judged without regard to type, so this holds although loading "Thing" as a
    // sprite failed above.
    EXPECT_TRUE(AssetBundleController::AssetExist({"art", "Thing"}));
}

TEST_F(AssetBundleTest, ABundleFarLargerThanAnyShippedIsRefusedUnreadAndADownloadedOneDeleted)
{
    // Opening one of 200 MB took a frame of four seconds.
    const std::vector<Bundle::Entry> huge{PictureOf("A", 7),
                                          {Bundle::Kind::Object, "Ballast", QByteArray(Bundle::maxFileSize, '{')}};
    const QString downloaded = BundleNaming::RelativePath("art", "downloaded_hd");
    // The ballast alone has the size of the limit, so the picture beside it pushes the file over.
    Package("art", "huge", huge);
    // This one goes into the device's data, where downloads are kept, rather than among the
    // packaged files.
    Device::Data().Write(downloaded, Bundle(huge).Serialize());

    ExpectLog("Asset: A not found on any assetbundle");
    // Nothing is left of the packaged one, while a deleted download falls back on the default variant.
    const std::pair<QString, std::optional<double>> cases[] = {{"huge", std::nullopt}, {"downloaded", 1}};
    for (const auto& [variant, width] : cases) {
        Swap(variant);
        const auto picture = AssetBundleAsset("art", "A").Load<Sprite>();
        EXPECT_EQ(picture ? std::optional(picture->Size().width()) : std::nullopt, width) << variant.toStdString();
        // Going back to the default gives the next case the same starting point.
        Swap("default");
    }
    // One refusal for each of the two files.
    EXPECT_EQ(Logged("_hd is not opened: "), 2);
    EXPECT_EQ(Logged("more than such a file ever does"), 2);
    EXPECT_FALSE(Device::Data().Exists(downloaded)) << "deleted, to be fetched again";
}

TEST_F(AssetBundleTest, ABundleReadAheadOpensAsReadUnlessAnotherFileIsAskedForOrLanded)
{
    // The packaged file is changed after the read, which the app never does, to see which bytes open.
    const auto readAheadThenRepackaged = [&](const std::function<void()>& before) {
        // "Art" must serve a later request for "art", and the absent and the refused name must not
        // keep the others from being read.
        AssetBundleController::ReadAhead({"Art", "other", "nowhere", "../art"});
        // Lets the read take place before the file is replaced. Otherwise the new bytes could be
        // the ones read.
        Frames(1);
        Package("art", "default", {PictureOf("A", 4)});
        before();
        return WidthOf({"art", "A"});
    };
    // Width 1 comes from the bytes read ahead, as the file on disk already holds width 4.
    EXPECT_EQ(readAheadThenRepackaged([] {}), 1);
    EXPECT_EQ(WidthOf({"other", "A"}), 3);

    // The bundle is open by now and would keep answering. After the restart the file is also put
    // back to width 1, since the helper left it at 4.
    Restart();
    Package("art", "default", {PictureOf("A", 1)});
    // Opening "wide" first makes the default file that was read ahead irrelevant, hence 2 and
    // neither 1 nor 4.
    EXPECT_EQ(readAheadThenRepackaged([] { AssetBundleController::LoadAssetBundleVariant("art", "wide", true); }), 2);

    Restart();
    Package("art", "default", {PictureOf("A", 1)});
    // Forgetting is done by file location, as when a new download has landed there. The next load
    // reads the disk again and finds width 4.
    const auto landed = [] {
        AssetBundleController::ForgetReadAhead(LocalFileAssetBundle::Locate("art", "default_hd"));
    };
    EXPECT_EQ(readAheadThenRepackaged(landed), 4);
}

TEST_F(AssetBundleTest, ADamagedBundleReadAheadIsToldAndDiscardedOnlyWhenItOpens)
{
    const QString downloaded = BundleNaming::RelativePath("broken", "default_hd");
    Device::Data().WriteText(downloaded, "VLB1");
    AssetBundleController::ReadAhead({"broken"});
    Frames(2);
    // Reading ahead stays silent about the damage and leaves the file alone, as the bundle may
    // never be asked for.
    EXPECT_EQ(Logged("The bundle is cut short"), 0);
    EXPECT_TRUE(Device::Data().Exists(downloaded));

    ExpectLog("The bundle is cut short");
    ExpectLog("AssetBundle not found broken.default_hd");
    EXPECT_FALSE(AssetBundleAsset("broken", "A").Load<Sprite>());
    // Told once in all, so the early read and the opening do not both report it.
    EXPECT_EQ(Logged("The bundle is cut short"), 1);
    EXPECT_FALSE(Device::Data().Exists(downloaded)) << "deleted, to be fetched again";
}

TEST_F(AssetBundleTest, AReloadTellsEachLivingOwnerOnceBeforeAndAfterTheSwap)
{
    QStringList heard;
    // Records the moment together with the width loaded at that moment, which shows whether the
    // swap has happened yet: "before 1" still sees the default, "after 2" already sees "wide".
    const auto note = [&](const QString& when) {
        return [&heard, when] { heard.append(Format("{0} {1}", when, WidthOf({"art", "A"}))); };
    };
    const QObject thrower;
    const QObject owner;
    // An exception in one owner's callback is logged and must not keep the other owner from being
    // told.
    AssetBundleAsset("art", "A").Load<Sprite>(&thrower, [] { throw std::runtime_error("clumsy"); });
    // The temporary owner is destroyed at the end of this statement, so its callback must never
    // run and "dead" must not be heard.
    AssetBundleAsset("art", "A").Load<Sprite>(std::make_unique<QObject>().get(), note("dead"));
    // Three loads by one owner still give one call before and one after each reload. "New" is not
    // in the open variant.
    for (const char* name : {"A", "B", "New"})
        AssetBundleAsset("art", name).Load<Sprite>(&owner, note("before"), note("after"));

    ExpectLog("clumsy");
    Await(AssetBundleController::ReloadAssetBundleVariantAsync("art", "wide", true));
    // The first swap was asynchronous, this one is not, and both must notify in the same order.
    Swap("default");
    EXPECT_THAT(heard, ElementsAre("before 1", "after 2", "before 2", "after 1"));
}

TEST_F(AssetBundleTest, EachOperationOfAnOwnerIsCalledOncePerReload)
{
    QStringList heard;
    const QObject owner;
    // Both rounds pass a lambda of the same type for the same owner, so they count as one
    // operation. The one for "Thing" has a type of its own and is called as well.
    for (const char* name : {"A", "B"})
        AssetBundleAsset("art", name).Load<Sprite>(&owner, [&] { heard.append("pictures"); });
    AssetBundleAsset("art", "Thing").Load<BundleObject>(&owner, [&] { heard.append("thing"); });

    Swap("wide");
    EXPECT_THAT(heard, ElementsAre("pictures", "thing"));

    // Plain functions all have one type, so only the function tells them apart.
    static int first = 0;
    static int second = 0;
    // Only a lambda without captures converts to a plain function pointer, which is why the
    // counters are static.
    void (*const countFirst)() = [] { ++first; };
    void (*const countSecond)() = [] { ++second; };
    AssetBundleAsset("art", "A").Load<Sprite>(&owner, countFirst);
    AssetBundleAsset("art", "B").Load<Sprite>(&owner, countSecond);
    // Repeats countFirst for a third asset, yet it must run once, so both counters end at 1.
    AssetBundleAsset("art", "New").Load<Sprite>(&owner, countFirst);
    Swap("default");
    EXPECT_EQ(std::pair(first, second), std::pair(1, 1));
}

TEST_F(AssetBundleTest, AnAssetPointedElsewhereLeavesItsOldBundle)
{
    int reloads = 0;
    AssetBundleAsset asset("art", "A");
    asset.Load<Sprite>(&Phone(), [&] { ++reloads; });
    asset.SetAssetBundleName("other");
    // Loading again after the change of bundle replaces the registration with "art". Reloading
    // "art" therefore calls nothing, and reloading "other" calls one of the two lambdas, not both.
    asset.Load<Sprite>(&Phone(), [&] { ++reloads; });

    Swap("wide");
    EXPECT_EQ(reloads, 0);
    AssetBundleController::ReloadAssetBundle("other", true);
    EXPECT_EQ(reloads, 1);
}

TEST_F(AssetBundleTest, AnImageFollowsReloadsAndKeepsItsPictureUntilAMissingOneAppears)
{
    auto* image = Make<ImageAB>(R"(ImageAB { address: "art/A"; autoSetNativeSize: true })");
    Swap("wide");
    EXPECT_EQ(image->width(), 2);
    Swap("default");

    ExpectLog("An error occurs while loading  ImageAB ('art' - 'New')");
    // "New" is absent from the default variant, so the old picture with width 1 stays. The address
    // is kept all the same, and the swap to "wide" brings in width 9.
    image->Set("art", "New");
    EXPECT_EQ(image->width(), 1);
    Swap("wide");
    EXPECT_EQ(image->width(), 9);
}

TEST_F(AssetBundleTest, ButtonsAndParticlesTakeTheirSprites)
{
    auto* button = Make<Button>(R"(Button { image: face; Picture { id: face }
                                            SelectableAB { spriteNormal: "art/A"; spritePressed: "art/B" } })");
    auto* particles = Make<Particles>(R"(Particles {
        ParticlesTextureSheetAnimationAB { textureSheetSprites: ["art/New", "art/A"]; randomStartFrame: true } })");
    // Of the two sprites named only "A" exists in the default variant, and the missing one is left
    // out instead of taking up an empty place.
    EXPECT_EQ(particles->sprites.size(), 1U);

    Swap("wide");
    // No selected sprite is named, so the normal one, "A" with width 2, stands in for it. The
    // disabled state remains null.
    EXPECT_EQ(button->GetStateSprites().selected.Size().width(), 2);
    EXPECT_EQ(button->GetStateSprites().pressed.Size().width(), 6);
    EXPECT_TRUE(button->GetStateSprites().disabled.IsNull());
    ASSERT_EQ(particles->sprites.size(), 2U);
    // "New" comes first once it exists, so the sprites keep the order of the address list.
    EXPECT_EQ(particles->sprites[0].Size().width(), 9);
    EXPECT_TRUE(particles->randomStartFrame);
}

TEST_F(AssetBundleTest, ASpawnerHoldsOneInstanceOfTheNewestObject)
{
    auto* spawner = Make<SpawnedObjectAB>(R"(Node { SpawnedObjectAB { objectAddress: "art/Thing" } })");
    std::vector<double> widths;
    // Subscribed after the first object was made, so only the three swaps are recorded, as widths
    // 2, 1 and 2.
    spawner->OnObjectCreated.Subscribe(spawner, [&](Node* object) { widths.push_back(object->width()); });

    for (const char* variant : {"wide", "default", "wide"})
        Swap(variant);
    EXPECT_THAT(widths, ElementsAre(2, 1, 2));
    // The current object is the only child, so each swap has removed its predecessor.
    EXPECT_THAT(spawner->node()->ChildNodes(), ElementsAre(spawner->CreatedObject()));
}

TEST_F(AssetBundleTest, ASoundFollowsReloads)
{
    // Two variants hold different sounds under the one asset name "Effect", and the clip's length
    // shows which of them is loaded.
    for (const char* name : {"DiceRoll", "ButtonClick"})
        Package("sndfx", name, {{Bundle::Kind::Sound, "Effect", AudioClip::Load(name).Bytes()}});
    // Opened before the component is built, so that its address, which names no variant, resolves
    // to "DiceRoll".
    AssetBundleController::LoadAssetBundleVariant("sndfx", "DiceRoll", true);
    auto* sound = Make<AudioClipAB>(R"(Node { AudioClipAB { audioclipAddress: "sndfx/Effect" } })");
    EXPECT_EQ(sound->Clip().Length(), AudioClip::Load("DiceRoll").Length());

    AssetBundleController::ReloadAssetBundleVariant("sndfx", "ButtonClick", true);
    EXPECT_EQ(sound->Clip().Length(), AudioClip::Load("ButtonClick").Length());
}

} // namespace
} // namespace Vorlane
