/*
 * Plays through promotion of other apps: the sheet of further games in the menu, and the house
 * banners that take the place of ad banners. Remote configuration goes into config before the
 * start, since the start is what reads it, and the tests then tap through the running game. Links
 * that the game opens are collected in a list, which shows both where a tap leads and that some
 * taps lead nowhere. Banner tests request through AdController, as ad banners and house banners
 * share one place.
 */
#include "Platform/Device/Device.h"
#include "Platform/Device/Http.h"
#include "Platform/Device/UrlOpener.h"
#include "Runtime/CrossPromotion/CrossPromotionController.h"
#include "Tests/Runtime/Ads/AdsJourney.h"

#include <QBuffer>
#include <QImage>

namespace Vorlane::CrossPromotion {
namespace {

using Ads::AdController;
using testing::ElementsAre;

class CrossPromotionTest : public Testing::AdsJourney {
protected:
    CrossPromotionTest()
    {
        UrlOpener::Opened.Subscribe(&listener, [this](const QString& url) { opened.append(url); });
    }

    // Takes the banner lists as bare JSON members without outer braces, because they are spliced
    // into an object that already holds the duration. A probability of 100 makes a house banner
    // replace the ad banner at each request, which takes chance out of the test.
    void StartWithHouseBanners(const QString& banners)
    {
        config["RCVL_CROSS_PROMOTION_ADS"] =
            R"({"BannerDuration": 10, "BannerReplacementCondition": {"ReplacementProbability": 100}, )" + banners + "}";
        StartWithAds();
    }

    void RequestBanner()
    {
        AdController::RequestBottomBanner(Ads::BannerPlacement::N_B1);
        Wait(1);
    }

    QObject listener;
    QStringList opened;
};

TEST_F(CrossPromotionTest, MoreGamesSheetShowsTheShippedAppsAndOpensAStorePage)
{
    setup.profile.width = 360;
    setup.profile.height = 640;
    StartWithAds();
    Tap("menuButton");
    Wait(1);
    ScrollTo("menu-CrossPromotion");
    Tap("menu-CrossPromotion");
    Wait(1.5);
    Shot("more-games");
    EXPECT_EQ(Logged("File successfully downloaded"), 3);
    // A visible text with this prefix would be a localization key that was never translated.
    EXPECT_FALSE(Reads("VL_CrossPromo"));

    Tap("app-HexGarden");
    Wait(1);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.first().contains("com.example.hexgarden"));
    // Opening a store page leaves the sheet standing, so a second app can still be chosen.
    EXPECT_TRUE(CanTap("app-StarPairs"));
}

TEST_F(CrossPromotionTest, APictureTooLargeForTheCacheToReadBackIsNotKept)
{
    // A picture 3 wide, followed by more bytes than the cache reads back and fewer than an answer may hold.
    QByteArray huge;
    QBuffer buffer(&huge);
    QImage(3, 3, QImage::Format_RGB32).save(&buffer, "PNG");
    // PNG data ends with its own end chunk, so the 20,971,520 zero bytes behind it leave the
    // picture itself readable. It is the size alone that has the answer refused.
    huge.append(QByteArray(20 * 1024 * 1024, '\0'));
    config["RCVL_CROSS_PROMOTION_MORE_GAMES"] = R"({"MoreGameApps": [
        {"AppName": "HexGarden", "Thumbnail": {"LocalFilename": "huge", "URL": "local://huge/hexgarden.png"}}]})";
    ExpectLog("Download from url local://huge/hexgarden.png, Error: The answer is larger than any picture");

    // Kept, it was shown once, then found damaged, removed and downloaded again at every start.
    for (int start = 0; start < 2; ++start) {
        StartWithAds();
        // Served after the start and before the sheet opens, as the sheet is what asks for the
        // picture.
        Http::ServeLocal("huge", [huge](const HttpRequest&) { return HttpResponse{.status = 200, .body = huge}; });
        Tap("menuButton");
        Wait(1);
        ScrollTo("menu-CrossPromotion");
        Tap("menu-CrossPromotion");
        Wait(1.5);
        // An app whose picture is refused is still offered.
        EXPECT_TRUE(CanTap("app-HexGarden"));
        EXPECT_FALSE(Device::Data().Subfolder("vl_cache").Exists("huge.dat")) << start;
    }
}

TEST_F(CrossPromotionTest, OnlyOtherDefinedAppsArePromotedAndTheirIdsCannotSteerTheLink)
{
    // Of the four apps listed for the sheet one remains. "Self" carries this game's own bundle
    // name, "Elsewhere" has only an iOS id, and "Unknown" has no definition at all.
    config["RCVL_CROSS_PROMOTION_APP_DEFINITION"] = R"([
        {"AppName": "Self", "AppBundleName": "com.example.yatzy"},
        {"AppName": "Elsewhere", "IOSAppId": "1"},
        {"AppName": "KTR Sample App", "AppBundleName": "a&referrer=b"}])";
    config["RCVL_CROSS_PROMOTION_MORE_GAMES"] = R"({"MoreGameApps": [
        {"AppName": "Self"}, {"AppName": "Elsewhere"}, {"AppName": "Unknown"}, {"AppName": "KTR Sample App"}]})";
    StartWithAds();

    const auto apps = CrossPromotionController::GetEligibelApps();
    ASSERT_EQ(apps.size(), 1);
    EXPECT_EQ(apps.front().LocalizedText(), "VL_CrossPromo_Short_SampleApp");

    // The undefined name opens nothing, so the single link recorded below belongs to the second
    // call.
    CrossPromotionController::CrossPromoteApp("Unknown");
    CrossPromotionController::CrossPromoteApp("KTR Sample App");
    Wait(1);
    ASSERT_EQ(opened.size(), 1);
    // The id "a&referrer=b" would add a parameter of its own to the link if it went in raw.
    // Percent-encoded, "&" becomes %26 and "=" becomes %3D, and the whole id remains one value.
    EXPECT_TRUE(opened.first().contains("a%26referrer%3Db")) << opened.first().toStdString();
}

TEST_F(CrossPromotionTest, HouseBannersTakeTurnsAtTheirPaceHoweverOftenRequestedAndGoWithAHide)
{
    // Two of the three banners can be shown: the one for the undefined app "Unknown" drops out,
    // while a colour that cannot be parsed does not cost StarPairs its turn.
    StartWithHouseBanners(R"("CrossPromotionFeatureBanners": [
        {"Title": "VL_CrossPromo_Banner_Share", "Feature": "SHARE", "Color": "#B82E4D"}],
      "CrossPromotionAppBanners": [
        {"Title": "never", "AppName": "Unknown"},
        {"Title": "VL_CrossPromo_Banner_StarPairs", "AppName": "StarPairs", "Color": "not a colour",
         "Icon": {"LocalFilename": "stars", "URL": "local://pictures/starpairs.png"}}])");
    // Repeated requests must neither hurry the rotation nor bring back the ad banner.
    for (int request = 0; request < 3; ++request)
        RequestBanner();
    EXPECT_FALSE(Sees("btnTestBanner"));

    QStringList titles;
    for (int turn = 0; turn < 3; ++turn) {
        titles.append(TextOf("txtHouseBanner"));
        Shot("house-banner-" + QString::number(turn));
        // The title is checked 8.5 seconds after it was read and read anew after 8.5 + 2.1 = 10.6
        // seconds, on either side of the 10 seconds in BannerDuration.
        Wait(8.5);
        EXPECT_EQ(TextOf("txtHouseBanner"), titles.last());
        Wait(2.1);
    }
    // Either banner may come first, so only the pattern is fixed: the third title equals the first
    // and the second differs, as in A, B, A.
    EXPECT_THAT(titles, ElementsAre(titles[2], testing::Ne(titles[0]), titles[0]));

    // The share banner may be up at this moment, and it leads to a feature rather than a store
    // page, so the tap waits for StarPairs.
    WaitFor([&] { return Reads("StarPairs"); });
    Tap("btnHouseBanner");
    WaitFor([&] { return !opened.isEmpty(); }, "the store page");

    AdController::HideBottomBanner();
    // Longer than the 10 seconds of a turn, so a rotation that outlived the hide would show its
    // next banner by now.
    Wait(15);
    EXPECT_FALSE(Sees("btnHouseBanner"));
}

TEST_F(CrossPromotionTest, OneBannerStandsAtATimeAndNoneOnceAdsAreRemoved)
{
    config["RCVL_CROSS_PROMOTION_ADS"] = R"({"BannerDuration": 10,
        "BannerReplacementCondition": {"ReplacementProbability": 50},
        "CrossPromotionFeatureBanners": [{"Title": "VL_CrossPromo_Banner_Customize", "Feature": "CUSTOMIZE"}]})";
    StartWithAds();
    // At a probability of 50 a single request may give either kind, so requests repeat until the
    // wanted one is up. The alternating list covers the change from ad to house banner and back
    // again. It ends on the house banner, which the tap below needs.
    for (const auto* wanted : {"btnTestBanner", "btnHouseBanner", "btnTestBanner", "btnHouseBanner"}) {
        WaitFor([&] {
            RequestBanner();
            // Two booleans that differ mean exactly one banner is visible: neither both at once
            // nor an empty place after a request.
            EXPECT_NE(Sees("btnTestBanner"), Sees("btnHouseBanner"));
            return Sees(wanted);
        });
    }
    Tap("btnHouseBanner");
    WaitFor([&] { return Sees("txtGems"); }, "the customization sheet");
    Tap("btnClose");

    AdController::RegisterPermanentRemoveAdsPurchased();
    Wait(1);
    EXPECT_FALSE(Sees("btnHouseBanner"));
}

TEST_F(CrossPromotionTest, AnAppDefinedTwiceEndsCrossPromotionButNotTheStart)
{
    // A duplicate name is an error in the whole definition, not just in one entry. Only cross
    // promotion falls away; the game starts and the ordinary ad banner still comes.
    config["RCVL_CROSS_PROMOTION_APP_DEFINITION"] = R"([{"AppName": "Twin"}, {"AppName": "Twin"}])";
    ExpectLog("defines \"Twin\" twice");
    StartWithAds();
    RequestBanner();
    EXPECT_TRUE(Sees("btnTestBanner"));
}

TEST_F(CrossPromotionTest, HouseBannerWithoutItemsIgnoresTaps)
{
    // A null list leaves the banner button on screen with no item behind it, and a tap must cope
    // with that and open nothing.
    StartWithHouseBanners(R"("CrossPromotionAppBanners": null)");
    RequestBanner();
    Tap("btnHouseBanner");
    Wait(1);
    EXPECT_THAT(opened, ElementsAre());
}

} // namespace
} // namespace Vorlane::CrossPromotion
