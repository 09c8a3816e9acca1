/*
 * Plays sessions on a simulated phone and checks what advertising does to the player: the test
 * banner during a game, the rewarded video behind the free gem pack and the interstitial after a
 * finished game. Tests that need a special profile, content or configuration set it before
 * StartAtHome. From then on they tap items by name and judge by what the screen shows.
 */
#include "Runtime/Currencies/VirtualCurrenciesController.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Tests/Support/EditableContent.h"
#include "Tests/Support/GameJourney.h"

namespace Testing {
namespace {

using namespace Platform;
using AdsJourneyTest = GameJourney;

TEST_F(AdsJourneyTest, BannerStandsUnderTheBoardAndCoversNoControl)
{
    // The empty entry keeps the profile's defaults; the others change just the members they name.
    const DeviceProfile phones[] = {{},
                                    {.width = 360, .height = 640},
                                    {.safeTop = 44, .safeBottom = 34},
                                    {.width = 800, .height = 1280, .dpi = 320}};
    for (const DeviceProfile& profile : phones) {
        PowerOff();
        setup.profile = profile;
        // Set after the copy above, which replaces the whole profile, country included.
        setup.profile.country = "US";
        StartAtHome();
        EXPECT_FALSE(Sees("btnTestBanner"));
        Tap("mode-0");
        WaitForScene("GamePlay");
        Wait(2);
        Shot(QString("banner-%1-%2").arg(profile.width).arg(profile.safeBottom));

        // Asserted, not expected, because the next line dereferences the result of Find.
        ASSERT_TRUE(Sees("btnTestBanner"));
        const QRectF banner = Phone().Find("btnTestBanner")->rect;
        for (const ScreenItem& item : Phone().See()) {
            // Items wholly inside the banner are its own parts and are skipped. An item that
            // straddles its edge is not contained but does intersect, so it fails; one that merely
            // touches the edge passes.
            if (!banner.contains(item.rect))
                EXPECT_FALSE(banner.intersects(item.rect)) << item.name.toStdString();
        }
    }
}

TEST_F(AdsJourneyTest, BannerMakesWayForAWindowAndComesBack)
{
    StartAtHome();
    Tap("mode-0");
    WaitForScene("GamePlay");

    Tap("menuButton");
    Wait(1);
    EXPECT_FALSE(Sees("btnTestBanner"));
    Phone().Tap(QPointF(10, 400));
    WaitFor([&] { return Sees("btnTestBanner"); }, "the banner");
}

TEST_F(AdsJourneyTest, TheTestBannerSpeaksThePlayersLanguageAndFollowsAChange)
{
    setup.profile.locale = "de-DE";
    StartAtHome();
    Tap("mode-0");
    WaitForScene("GamePlay");
    WaitFor([&] { return Sees("btnTestBanner"); }, "the banner");
    EXPECT_TRUE(Reads("Testanzeige"));
    EXPECT_TRUE(Reads("Hier stünde ein Werbebanner"));

    // The change is not awaited here; the wait below ends once the French text is on screen.
    Vorlane::LocalizationController::ApplyLanguage("fr", false).Forget();
    WaitFor([&] { return Reads("Une bannière apparaîtrait ici"); }, "the banner in French");
    EXPECT_TRUE(Reads("Pub test"));
    EXPECT_FALSE(Reads("Testanzeige"));
}

TEST_F(AdsJourneyTest, TheTestVideoCountsDownInThePlayersLanguage)
{
    setup.profile.locale = "de-DE";
    StartAtHome();
    Tap("add-GEMS");
    WaitToTap("pack-gems_free");
    Tap("pack-gems_free");
    WaitFor([&] { return Reads("Video mit Belohnung"); }, "the video");
    // Read as soon as the video shows, while the countdown still stands at its first number.
    EXPECT_TRUE(Reads("Deine Belohnung kommt in 5 s"));
    WaitFor([&] { return Reads("Belohnung verdient."); }, "the end of the video");
    EXPECT_TRUE(Reads("Testanzeige"));
}

TEST_F(AdsJourneyTest, AVideoCaptionThatDoesNotFormatIsShownAsWrittenAndTheVideoStillPays)
{
    using Vorlane::Currencies::VirtualCurrenciesController;
    const auto gems = [] {
        return VirtualCurrenciesController::GetCurrency(Vorlane::Currencies::VirtualCurrencyType::GEMS).amount();
    };
    // The caption gets one argument, number 0. {1} asks for a missing one and "{0 s" never closes,
    // so both appear verbatim. The third is valid: doubled braces become single ones and {0}
    // becomes 5.
    const struct {
        const char* translation;
        const char* shown;
    } cases[] = {
        {"Your reward comes in {1} s", "Your reward comes in {1} s"},
        {"Your reward comes in {0 s", "Your reward comes in {0 s"},
        {"{{Reward}} in {0} s", "{Reward} in 5 s"},
    };
    for (const auto& [translation, shown] : cases) {
        PowerOff();
        const EditableContent content;
        const QString english = "Packaged/languages/vllocalization_en.json";
        // The content is made anew in each pass, so the English phrase is there to be replaced.
        content.WriteText(english, content.ReadText(english).replace("Your reward comes in {0} s", translation));
        setup.contentFolder = content.Path();
        StartAtHome();
        // Read in each pass, so the reward is measured against this run's own balance.
        const int before = gems();

        Tap("add-GEMS");
        WaitToTap("pack-gems_free");
        Tap("pack-gems_free");
        WaitFor([&] { return Reads("Rewarded video"); }, "the video");
        EXPECT_TRUE(Reads(shown)) << translation;
        WaitFor([&] { return Reads("Reward earned. Close the ad to collect it."); }, "the end of the video");
        Tap("btnCloseAd");
        WaitFor([&] { return gems() == before + 10; }, "the reward");
        WaitToTap("VCStoreTab_GEMS");
    }
}

TEST_F(AdsJourneyTest, InterstitialFollowsAFinishedGameAndGivesTheEndScreenBack)
{
    config["RCVL_ADS_PROBA"] = R"({"default": {"N_I5": 100}})";
    config["RCVL_ADS_ENABLED_AFTER_DAYS"] = "[]";
    StartAtHome();
    Wait(60);
    StartGame(Mode::Solo);
    // WaitForTurn turns false when no turn is left, which ends the game.
    while (WaitForTurn())
        PlayTurn();

    WaitFor([&] { return Sees("btnCloseAd"); }, "the interstitial");
    // The same button must work again once the ad is closed.
    EXPECT_FALSE(CanTap("HomeButton"));
    Tap("btnCloseAd");
    Tap("HomeButton");
    WaitForScene("Home");
    EXPECT_FALSE(Sees("btnCloseAd"));
}

} // namespace
} // namespace Testing
