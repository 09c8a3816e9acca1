/*
 * Opens the developers' debug window in a running app and checks its tabs, its log tools and the
 * lines it draws over the game. StartAsDeveloper brings the app up with the window open, and the
 * tests then work it by its named buttons or through DebugController. The last tests set parts of
 * the window to null while it is running, to show that the remaining parts keep being updated.
 */
#include "Platform/Device/Clipboard.h"
#include "Platform/Engine/Stage.h"
#include "Platform/Services/Local/LocalStore.h"
#include "Runtime/Debug/Debug.h"
#include "Runtime/Debug/DebugController.h"
#include "Runtime/Debug/DebugInternal.h"
#include "Runtime/Debug/UI/DebugAnalyticsTab.h"
#include "Runtime/Debug/UI/DebugCanvas.h"
#include "Runtime/Debug/UI/DebugGeneralInfoTab.h"
#include "Runtime/Debug/UI/OverlayTabbedSheetTemplate.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Runtime/VorlaneAdapter.h"
#include "Tests/Support/Journey.h"

#include <QFileInfo>

namespace Vorlane {
namespace {

class DebugWindowJourney : public Testing::Journey {
protected:
    // The build flag takes effect with the next start, hence two runs: the first answers the
    // consent question, the second keeps that answer and opens the window.
    void StartAsDeveloper()
    {
        StartAtHome(); // The window would cover the question of consent.
        setup.profile.developerBuild = true;
        StartAtHome();
    }

    // The pause follows each tap and decides whether the taps count as quick. The title must be on
    // screen, because value() throws when it is not found.
    void TapMenuTitle(int times, double pause)
    {
        for (int tap = 0; tap < times; ++tap) {
            Phone().Tap(Phone().Find("txtMenuTitle").value().rect.center());
            Wait(pause);
        }
    }

    void OpenMenu()
    {
        Tap("menuButton");
        Wait(1);
    }
};

TEST_F(DebugWindowJourney, FiveQuickTapsOpenItForDevelopersOnly)
{
    StartAtHome();
    OpenMenu();
    TapMenuTitle(5, 0.1);
    EXPECT_FALSE(Sees("tab-Log"));

    StartAsDeveloper();
    // The window opens by itself in a developer build and has to go before the taps can prove
    // anything.
    Tap("btnCloseDebug");
    OpenMenu();
    // Five taps a second apart must not add up, neither among themselves nor with the four quick
    // ones that follow. The single tap after those is the fifth quick one and opens the window.
    TapMenuTitle(5, 1);
    TapMenuTitle(4, 0.1);
    EXPECT_FALSE(Sees("tab-Log"));
    TapMenuTitle(1, 0.5);
    EXPECT_TRUE(CanTap("tab-Log"));
}

TEST_F(DebugWindowJourney, ShowingTheOpenWindowAgainKeepsOneButtonPerTab)
{
    StartAsDeveloper();
    Tap("tab-Ads");
    // Showing it again also returns from the Ads tab to the log, so the Ads button is gone.
    DebugController::instance()->Show();
    Frames(2);

    EXPECT_EQ(std::ranges::count_if(Phone().See(), [](const auto& item) { return item.name.startsWith("tab-"); }), 5);
    EXPECT_TRUE(Sees("txtLog"));
    EXPECT_FALSE(Sees("buttonShowMediationDebbuger"));
}

TEST_F(DebugWindowJourney, ATabShownAloneHasNoButtonsAndTheClosedWindowReturnsWhole)
{
    constexpr int adsTab = 3;
    StartAsDeveloper();
    DebugController& controller = *DebugController::instance();
    // Goes to the sheet directly with a tab number, which shows that tab without the row of
    // buttons. The controller's own Show below must bring all of it back.
    controller.overlayTabbedSheet->Show(adsTab);
    Wait(0.5);
    EXPECT_TRUE(CanTap("buttonShowMediationDebbuger"));
    EXPECT_FALSE(Sees("tab-Ads") || Sees("txtLog"));

    controller.Close();
    OpenMenu();
    controller.Show();
    Tap("tab-Log");
    EXPECT_TRUE(Sees("txtLog"));
}

TEST_F(DebugWindowJourney, TheLogIsFilteredClearedAndExported)
{
    StartAsDeveloper();
    Debug::Log("A zebra came");
    // Announced before the tap, since the button logs an error on purpose.
    ExpectLog("Test error");
    Tap("btnExceptionTest");
    Frames(2);
    EXPECT_TRUE(TextOf("txtLog").contains("Test error"));

    // Clears the view, not the record: the export below still contains the line from before.
    Tap("btnClearLog");
    Debug::Log("The zebra left");
    Frames(2);
    EXPECT_FALSE(TextOf("txtLog").contains("A zebra came"));
    EXPECT_TRUE(TextOf("txtLog").contains("The zebra left"));

    Tap("filterInput");
    Phone().Type("ZEBRA");
    Frames(2);
    // One line break gives two parts, so a single entry is left; the filter ignores case.
    EXPECT_EQ(TextOf("txtLog").split('\n').size(), 2);

    Tap("btnExportLog");
    Tap("system-0");
    // The clipboard holds the exported file's path, of which the name is enough to read it from
    // the device's data. The filter applies to the export too, so the test error is not in it.
    EXPECT_EQ(Device::Data().ReadText(QFileInfo(Clipboard::Text()).fileName()), "\nA zebra came\n\nThe zebra left\n");

    Tap("btnShareLog");
    Tap("system-0");
    // Sharing hands over the log file itself, not the filtered text.
    EXPECT_EQ(Clipboard::Text(), DebugInternal::LogFile());
}

TEST_F(DebugWindowJourney, TheOtherTabsShowLiveData)
{
    // A fixed start time keeps the schedules counted below independent of when the test runs.
    setup.now = Testing::LocalTime("2026-03-05T01:00:00");
    StartAsDeveloper();

    Tap("tab-Analytics");
    // Changed while the tab is open; its label must follow without a new visit.
    UserData::userStats().SetPlayerEngagement(KTR_Engagement::Engaged_Low);
    EXPECT_TRUE(TextOf("txtSegment").endsWith(" | Engaged_Low"));
    Tap("btnShowPersonnas");
    Wait(0.5);
    EXPECT_TRUE(Reads("Default"));
    Tap("option-OK");

    Tap("tab-General");
    EXPECT_TRUE(TextOf("txtEngineMetrics").startsWith("DPI 480/480 - Res 1170/2532 - Factor 3\n"));
    Tap("btnToggleDebugCanvas");
    Tap("btnShareFirebaseInstanceID");
    Tap("system-1");
    EXPECT_EQ(Clipboard::Text(), LocalStore::Value("cloud.installation"));

    Tap("tab-Notifications");
    VorlaneAdapter::ToggleNotificationsOptIn(true);
    Tap("btnClearSchedules");
    Tap("btnApplySchedule");
    Frames(2);
    // The newest line comes first, so the applied schedule stands above the clearing that preceded
    // it.
    const QStringList lines = TextOf("txtSchedules").split('\n');
    EXPECT_EQ(lines.value(0), "[Debug tab] Applying schedule for Install, on Afternoon");
    EXPECT_EQ(lines.value(1), "CLEARED");
    EXPECT_EQ(lines.filter(" || ").size(), 22);

    Tap("tab-Ads");
    Tap("buttonShowMediationDebbuger");
    EXPECT_TRUE(Reads("SDK key set"));
    Tap("btnCloseAd");

    Tap("btnCloseDebug");
    OpenMenu();
    EXPECT_TRUE(TextOf("txtActiveWindows").contains("MainMenu"));
}

TEST_F(DebugWindowJourney, TheGeneralTabShowsItsFactorsInTheirShortestForm)
{
    setup.profile.width = 768;
    setup.profile.height = 1024;
    setup.profile.dpi = 264;
    StartAsDeveloper();
    Tap("tab-General");
    // Both figures come from one factor: 50 times 2.31 is 115.5. Neither is padded with zeros or
    // shown with a long tail of digits.
    EXPECT_TRUE(TextOf("txtEngineMetrics").contains(" - Factor 2.31\n")) << TextOf("txtEngineMetrics").toStdString();
    EXPECT_TRUE(TextOf("txtEngineMetrics").endsWith(" - Banner DP/PX 50/115.5"));
    Shot("debug-general-tablet");
}

TEST_F(DebugWindowJourney, TheInfoLineIsWrittenWhenTheSegmentsCannotBeShown)
{
    StartAtHome();
    setup.profile.developerBuild = true;
    // Start, unlike StartAtHome, leaves time to reach the window before the first segments arrive;
    // the empty info line confirms it.
    Start();
    // As a template without the tab's label would have it: the tab fails on the first segments that it is given.
    WaitFor([] { return DebugController::instance() != nullptr; }, "the debug window");
    auto* debug = DebugController::instance();
    EXPECT_TRUE(debug->txtInfo->Text().isEmpty());
    debug->analyticsTab->txtSegment = nullptr;
    ExpectLog("The debug window cannot show the segments");
    WaitFor([this] { return Logged("The debug window cannot show the segments") > 0; }, "the failing tab");
    // The info line must be filled even though the tab failed on the same segments.
    EXPECT_TRUE(debug->txtInfo->Text().startsWith("SEG:[")) << debug->txtInfo->Text().toStdString();
    EXPECT_TRUE(debug->txtInfo->Text().contains("]\nRP:"));

    // And when they change later.
    UserData::userStats().SetPlayerEngagement(KTR_Engagement::Engaged_High);
    EXPECT_TRUE(debug->txtInfo->Text().contains(" | Engaged_High]\nRP:")) << debug->txtInfo->Text().toStdString();
}

TEST_F(DebugWindowJourney, APartMissingFromTheWindowLeavesTheRestAtWork)
{
    StartAsDeveloper();
    // As a template that leaves them out would have it.
    auto* debug = DebugController::instance();
    debug->analyticsTab = nullptr;
    auto* general = Stage::Root()->findChild<DebugGeneralInfoTab*>();
    ASSERT_TRUE(general);
    // Kept for comparison, because this label is updated after the one removed next and must
    // therefore stay as it is.
    const QString metrics = general->txtMetrics->Text();
    general->txtEngineMetrics = nullptr;

    UserData::userStats().SetPlayerEngagement(KTR_Engagement::Engaged_Low);
    // Without the analytics tab the change of segment still reaches the info line.
    EXPECT_TRUE(debug->txtInfo->Text().contains(" | Engaged_Low]"));
    Tap("tab-General");
    EXPECT_TRUE(TextOf("txtVersions").startsWith("App Version:"));
    EXPECT_EQ(general->txtMetrics->Text(), metrics) << "What comes after the missing label stays";

    auto* canvas = &DebugCanvas::instance();
    Label* round = canvas->txtGameSpecific;
    VorlaneAdapter::OnRoundStartedEvent.Raise();
    EXPECT_TRUE(round->Text().startsWith("RP:"));
    canvas->txtGameSpecific = nullptr;
    // The same event a second time: with its label gone, the canvas logs the loss instead of
    // failing.
    VorlaneAdapter::OnRoundStartedEvent.Raise();
    EXPECT_TRUE(Logged("The round's figures are not shown"));
}

} // namespace
} // namespace Vorlane
