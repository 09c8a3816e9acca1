#include "Runtime/VorlaneInitializer.h"
#include "Tests/Support/GameJourney.h"

namespace Vorlane {
namespace {

/// The warnings that the app gives on purpose in a normal run: what the analytics and attribution adapters report,
/// a consent post that went through, and the player's choice of notifications.
const QStringList meantWarnings{
    "KTR Event Sent to Firebase: ",    "KTR Property Sent to Firebase: ", "not found in conversionDataDictionary",
    "Iubenda request result: success", "[NOTIFICATION] Opt-In",
};

/// A new player on the shipped device, which names no country, so that the location fails and consent is asked for;
/// then the same player on the next evening. Nothing but the failed location may be logged as a fault, nor any
/// warning that is not meant.
class QuietLog : public Testing::GameJourney {
protected:
    QuietLog()
    {
        setup.profile.country.clear();
        setup.profile.region.clear();
        ExpectLog("GeoLocationController : HTTP status 404");
        ExpectLog("GeoLocation status: failed to locate with error: HTTP status 404");
    }

    void ExpectEveryServiceInitialized()
    {
        for (const auto& [service, dependencies] : VorlaneInitializer::ServiceInits())
            EXPECT_EQ(service->Status(), ServiceStatus::Initialized) << service->ServiceName().toStdString();
    }

    void ExpectOnlyMeantWarnings()
    {
        for (const Testing::LogLine& line : Phone().PeekLog()) {
            if (line.level == Platform::Log::Level::Warning &&
                std::ranges::none_of(meantWarnings, [&](const QString& text) { return line.text.contains(text); }))
                ADD_FAILURE() << "Unexpected warning: " << line.text.toStdString();
        }
    }

    void CloseWith(const QString& button)
    {
        Tap(button);
        WaitFor([&] { return CanTap("mode-0"); }, "the home screen");
    }

    void PlayToHome(Mode mode)
    {
        StartGame(mode);
        PlayToEndScreen();
        Tap("HomeButton");
        WaitForScene("Home");
    }
};

TEST_F(QuietLog, AFirstRunAndAnEveningLogNoFaultButTheUnknownLocation)
{
    Start();
    WaitForScene("GDPR");
    Tap("GiveConsentButton");
    WaitForScene("GameplayTutorial");
    Tap("introPlayButton");
    Tap("introRollButton");
    Tap("die-0");
    Tap("introSkipButton");
    WaitForScene("Home");
    PlayToHome(Mode::Solo);
    ExpectEveryServiceInitialized();
    ExpectOnlyMeantWarnings();
    Close();

    *setup.now += std::chrono::hours(30);
    Start();
    WaitForScene("Home");
    Tap("claimButton");
    Tap("extraRewardButton");
    WaitFor([&] { return Sees("btnCloseAd"); }, "the video");
    Wait(6);
    Tap("btnCloseAd");
    WaitFor(
        [&] {
            if (CanTap("continueButton"))
                Phone().Tap("continueButton");
            return CanTap("mode-0");
        },
        "the doubled reward");
    PlayToHome(Mode::Robot);
    StartGame(Mode::TwoPlayers);
    PlayTurn();
    Tap("backButton");
    WaitForScene("Home");
    ContinueGame(Mode::TwoPlayers);
    PlayToEndScreen();
    Tap("HomeButton");
    WaitForScene("Home");

    Tap("add-GEMS");
    Tap("pack-gems_small");
    Tap("system-0");
    Wait(3);
    Tap("btnClose");
    // Closing the store offers free gems.
    WaitFor([&] { return CanTap("btnWatchVideo"); }, "the offer of free gems");
    CloseWith("btnClose");
    for (const QString& screen : {"home-PlayerProfile", "home-Rules", "home-GameSettings"}) {
        Tap(screen);
        Wait(1);
        CloseWith("btnClose");
    }
    // The statistics, which the home screen gave up to the invitation, open from the menu.
    Tap("menuButton");
    Wait(0.5);
    ScrollTo("menu-Statistics", {300, 500});
    Tap("menu-Statistics");
    Wait(1);
    CloseWith("btnClose");
    ExpectEveryServiceInitialized();
    ExpectOnlyMeantWarnings();
}

} // namespace
} // namespace Vorlane
