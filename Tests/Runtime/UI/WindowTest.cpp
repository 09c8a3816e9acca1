/*
 * Builds windows from short QML texts or opens them through ModalManager, then drives them with
 * taps, frames and waits, and checks what is shown, answered and counted. The fixture begins each
 * test at the home screen and collects confirmation answers in one vector, so a test can compare
 * what the callback received with what an awaited task returned. Much of the outcome hangs on
 * ShowableController's list of active windows, which decides the top window, the blocker, the
 * banner and the current screen. Timing matters throughout: a check made straight after a tap or a
 * hide sees the window still fading, and a check after a wait sees it settled.
 */
#include "Platform/Engine/Clock.h"
#include "Runtime/Ads/AdController.h"
#include "Runtime/Ads/BottomBanner.h"
#include "Runtime/Currencies/VirtualCurrencyType.h"
#include "Runtime/Game/GameflowController.h"
#include "Runtime/Localization/LocalizationKeys.h"
#include "Runtime/ShowableController.h"
#include "Runtime/UI/Components/LoadingSpinner.h"
#include "Runtime/UI/Components/VL_LoadingIndicator.h"
#include "Runtime/UI/Components/VL_LoadingOverlay.h"
#include "Runtime/UI/ConfirmationPrompt.h"
#include "Runtime/UI/GDPRPrompt.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/UI/ModalWindows/VL_ModalWindowBottomSheet.h"
#include "Runtime/UI/ModalWindows/VL_SlidingWindow.h"
#include "Runtime/UI/VL_ConfirmationPopup.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Tests/Support/InlineTemplate.h"
#include "Tests/Support/Journey.h"

namespace Vorlane::UI {
namespace {

using enum ConfirmationOption;
using testing::ElementsAre;

class WindowTest : public Testing::Journey {
protected:
    // Tests that alter the device profile call StartAtHome again, because this first start has
    // already run with the default profile.
    void SetUp() override { StartAtHome(); }

    // The window is created under the modal parent but not shown, so a test can set fields or
    // callbacks before it calls Show. The text may name a ready-made view or a bare Node that
    // wires a window's parts by id.
    template <class Window>
    static Window* Build(const QString& qml)
    {
        return Testing::InstantiateText<Window>(qml, ModalManager::instance().modalParent);
    }

    // The prompt is prepared with the recording callback but stays closed until the caller uses
    // Show or ShowAsync. The returned reference lets a test chain further setters first.
    VL_ConfirmationPopup& Ask(ConfirmationOption options, const QString& screen = "QUESTION")
    {
        return ModalManager::RequestConfirmationPrompt(QString("Start again?"), "This game will be lost.", options,
                                                       screen)
            .SetCallback([this](ConfirmationOption answer) { answers.push_back(answer); });
    }

    // The name comes from the user statistics and is in lower case: a window with screen type
    // "FIRST" is read back as "first".
    static QString CurrentScreen() { return UserData::userStats().GetCurrentScreen(); }

    // Holds answers in order of arrival, so a comparison with ElementsAre also proves that no
    // second answer came in.
    std::vector<ConfirmationOption> answers;
};

/// Whether the window was shown when its awaiter resumed; then hides it as an owner that waited for the show would.
Task<bool> ShowThenHide(VL_AbstractShowable* window)
{
    co_await window->ShowAsync();
    // Read before Hide, since the hide on the next line starts to change the window's state.
    const bool shown = window->Shown();
    window->Hide();
    co_return shown;
}

// Runs for a popup and a bottom sheet, as each declares its own OnShownAction. The awaiter hides
// the window the moment it resumes. A hide that came too early would close the window at once
// instead of fading it.
TEST_F(WindowTest, AnAwaitedShowEndsOnceTheWindowIsInPlaceSoThatAHideFadesIt)
{
    for (const QString& qml : {R"(Popup { screenType: "RULES" })", R"(BottomSheet { screenType: "RULES" })"}) {
        auto* window = Build<VL_ModalWindowBase>(qml);
        bool shownAction = false;
        if (auto* popup = qobject_cast<VL_ModalWindowPopup*>(window))
            popup->OnShownAction = [&] { shownAction = true; };
        else
            qobject_cast<VL_ModalWindowBottomSheet*>(window)->OnShownAction = [&] { shownAction = true; };
        const Task<bool> awaiter = ShowThenHide(window);
        // The task ends right after its Hide call, so the checks below run while the window is
        // still on its way out.
        WaitFor([&] { return !awaiter.IsRunning(); }, "the show");
        EXPECT_TRUE(awaiter.Result()) << qml.toStdString();
        EXPECT_TRUE(shownAction);
        EXPECT_TRUE(window->IsHiding()) << "the hide fades";
        // Lets the first window leave the active list before the loop builds the next one.
        WaitFor([&] { return ShowableController::activeWindowCount() == 0; }, "the hide");
    }
}

// Interrupts a show at its very start and expects no trace of it, such as a half-faded root, in
// the next show.
TEST_F(WindowTest, AWindowHiddenBeforeItIsDrawnShowsWholeTheNextTime)
{
    // Without destroyOnClose set to false the first hide would end the window's life, and the
    // second Show would have no object to work on.
    auto* window = Build<VL_AbstractShowable>("Popup { screenType: 'RULES'; window.destroyOnClose: false }");
    // With 0 the hide falls in the same frame as the show; 1 and 2 let it begin first.
    for (const int framesBeforeHiding : {0, 1, 2}) {
        window->Show();
        Frames(framesBeforeHiding);
        window->Hide();
        Wait(1);
        window->Show();
        Wait(1);
        EXPECT_TRUE(window->Shown());
        EXPECT_EQ(window->visibleRoot->opacity(), 1) << framesBeforeHiding << " frames";
        window->Hide();
        Wait(1);
    }
}

// The answer is sent once the popup has faded, not at the tap, and reaches both the awaited task
// and the callback.
TEST_F(WindowTest, ABlockerTapAnswersCancelOnceAfterTheFade)
{
    const auto answer = Ask(Yes | No).ShowAsync();
    Wait(0.3);
    Shot("confirmation");
    Phone().Tap(QPointF(10, 100));
    // A second tap during the fade must not add a second Cancel, which the one-element check at
    // the end would reveal.
    Phone().Tap(QPointF(10, 100));
    EXPECT_TRUE(answer.IsRunning());
    Wait(0.3);
    EXPECT_EQ(answer.Result(), Cancel);
    EXPECT_THAT(answers, ElementsAre(Cancel));
}

// Yes is named first in the options, yet the highlight moves it below Cancel. Both buttons are
// then pressed within one fade: the later press replaces the earlier one, and a single answer is
// delivered.
TEST_F(WindowTest, TheHighlightedButtonGoesLastAndTheLastPressWins)
{
    Ask(Yes | Cancel).SetHighlightedOption(Yes).SetHighlightWithPlainButton().SetButtonCustomText(Yes, "$1.99").Show();
    Wait(0.3);
    EXPECT_LT(Phone().Find("option-Cancel")->rect.y(), Phone().Find("option-Yes")->rect.y());
    EXPECT_EQ(TextOf("option-Yes"), "$1.99");
    Phone().Tap("option-Cancel");
    Phone().Tap("option-Yes");
    Wait(0.3);
    EXPECT_THAT(answers, ElementsAre(Yes));
}

// Covers three ways to close without a press: a plain hide, destruction of the node and a timed
// close. Each must still complete the awaited task and call the callback, or the code that asked
// would wait for good.
TEST_F(WindowTest, APopupThatEndsWithoutAnAnswerAnswersCancelAndLeavesTheStack)
{
    const std::vector<std::function<void(VL_ConfirmationPopup&)>> endings{
        [](auto& popup) { popup.Hide(); },
        [](auto& popup) { Destroy(popup.node()); },
        [](auto& popup) { popup.SetAutoCloseWithCallback(0.5); },
    };
    for (const auto& end : endings) {
        VL_ConfirmationPopup& popup = Ask(OK);
        // The task is kept apart from the popup because the second ending destroys the popup, and
        // the result is read afterwards.
        const auto answer = popup.ShowAsync();
        end(popup);
        // One second leaves room for the longest ending, the automatic close after half a second,
        // and the fade that follows.
        Wait(1);
        EXPECT_EQ(answer.Result(), Cancel);
        EXPECT_EQ(ShowableController::activeWindowCount(), 0);
    }
    // Equal counts show that each ending reached the callback exactly once.
    EXPECT_EQ(answers.size(), endings.size());
}

// A refresh with other texts and two buttons instead of one leaves the panel's height alone; a
// change of size to BIG doubles it.
TEST_F(WindowTest, PromptingAgainKeepsThePopupsHeight)
{
    VL_ConfirmationPopup& popup = Ask(OK);
    const double small = popup.PanelHeight();
    EXPECT_EQ(popup.Refresh("Other", "Text", Later | Retry).PanelHeight(), small);
    EXPECT_EQ(popup.SetSize(PopupSize::BIG).PanelHeight(), 2 * small);
}

// Stacks an error prompt on a question. The lower window gives up its blocker and its place as
// current screen, and gets both back once the upper one has gone.
TEST_F(WindowTest, TheTopWindowHasTheBlockerAndIsTheCurrentScreen)
{
    VL_ConfirmationPopup& below = Ask(OK, "FIRST");
    below.Show();
    EXPECT_EQ(CurrentScreen(), "first");
    Wait(0.3);
    ModalManager::RequestErrorPrompt(VL_Localization_Key::VL_Generic_Error_Message_Store);
    Wait(0.3);
    EXPECT_TRUE(Reads("Ooooops"));
    EXPECT_EQ(below.blocker->opacity(), 0);

    Tap("option-OK");
    // The tapped prompt is still fading, so it remains the current screen until the wait below is
    // over.
    EXPECT_EQ(CurrentScreen(), "error");
    Wait(0.5);
    EXPECT_EQ(CurrentScreen(), "first");
    EXPECT_EQ(below.blocker->opacity(), 1);
    Tap("btnClose");
    Wait(0.3);
    EXPECT_EQ(CurrentScreen(), "home");
}

TEST_F(WindowTest, AWindowsBannerShowsOnlyWhileItIsOnTop)
{
    // The wait comes first because the banner follows the top window with some delay; reading the
    // state at once could show the previous one.
    const auto hasBanner = [&] {
        Wait(0.5);
        return Ads::AdController::bannerState().activeState != Ads::AdActiveState::notActive;
    };
    auto* window = Build<VL_AbstractShowable>(
        "BottomSheet { screenType: 'RULES'; window.windowAd: hook; VL_WindowAd { id: hook; showBanner: true } }");
    // The sheet stays open from here to the Hide below. The question, which asks for no banner,
    // takes it away while on top, and closing the question brings it back.
    window->Show();
    EXPECT_TRUE(hasBanner());
    Ask(OK).Show();
    EXPECT_FALSE(hasBanner());
    Tap("option-OK");
    EXPECT_TRUE(hasBanner());
    window->Hide();
    EXPECT_FALSE(hasBanner());
}

// The task yields the dialog when its show has finished, and null when the dialog was hidden
// before that. A caller therefore has to check the result before using it.
TEST_F(WindowTest, ACustomDialogIsHandedOverOnceShownUnlessItHasGone)
{
    const auto shown = ModalManager::ShowCustomPopupAsync<VL_ModalWindowPopup>("VL_AboutUsView");
    EXPECT_TRUE(shown.IsRunning());
    Wait(0.5);
    EXPECT_TRUE(shown.Result()->Shown());
    shown.Result()->Hide();
    Wait(0.5);

    const auto gone = ModalManager::ShowCustomModalAsync<VL_ModalWindowBase>("VL_RulesSheetView");
    // The task has not handed over the dialog yet, so it is reached through the top window and
    // hidden before its show can finish.
    ShowableController::TopWindow()->Hide();
    Wait(0.5);
    EXPECT_EQ(gone.Result(), nullptr);
}

// Cancelling the task ends the waiting, not the show: the dialog still opens and becomes the top
// window.
TEST_F(WindowTest, AWindowShowsWhenWhoeverAwaitedItGivesUp)
{
    ModalManager::ShowCustomPopupAsync<VL_ModalWindowPopup>("VL_AboutUsView").Cancel();
    Wait(0.5);
    EXPECT_TRUE(ShowableController::TopWindow()->Shown());
}

TEST_F(WindowTest, ATapBeforeANewWindowComesIntoSightDoesNotReachTheScreenBelow)
{
    // The button's place is taken before the prompt covers the home screen, so that the tap can
    // aim at it blindly.
    const QPointF settings = Phone().Find("home-GameSettings")->rect.center();
    ModalManager::RequestSettingsPrompt();
    // No frame passes between the request and the tap. Had the tap reached the button below, a
    // second settings window would make the count 2.
    Phone().Tap(settings);
    Wait(0.5);
    EXPECT_EQ(ShowableController::activeWindowCount(), 1);
}

// A window kept by pointer across a scene change is no longer in the active list. Hiding it must
// be harmless to the new scene's window, which keeps both the top place and its banner.
TEST_F(WindowTest, AWindowThatOutlivedItsSceneClosesAndHandsTheBannerBack)
{
    const auto hasBanner = [&] {
        Wait(0.5);
        return Ads::AdController::bannerState().activeState != Ads::AdActiveState::notActive;
    };
    const auto sheetWithBanner = [] {
        return Build<VL_AbstractShowable>(
            "BottomSheet { screenType: 'RULES'; window.windowAd: hook; VL_WindowAd { id: hook; showBanner: true } }");
    };
    auto* outlived = sheetWithBanner();
    outlived->Show();
    GameflowController::StartOrContinueGame(ContinuePolicy::FORCE_NEW_GAME, 0);
    WaitForScene("GamePlay");
    auto* current = sheetWithBanner();
    current->Show();
    // An assertion rather than an expectation, because the checks after the late hide mean nothing
    // if the new sheet had no banner to lose.
    ASSERT_TRUE(hasBanner());

    outlived->Hide();
    EXPECT_TRUE(hasBanner());
    EXPECT_TRUE(current->IsTopWindow());
    // The late hide finds no entry for the old window and logs that once.
    EXPECT_EQ(Logged("Active window not found"), 1);
}

TEST_F(WindowTest, AWindowOnALowerCanvasDoesNotBecomeTheTop)
{
    VL_ConfirmationPopup& popup = Ask(OK);
    popup.Show();
    // This sheet goes on a ScreenCanvas of its own instead of the modal parent. Although it is
    // shown later, the popup stays on top and keeps its blocker and the current screen.
    Testing::InstantiateText<VL_AbstractShowable>("ScreenCanvas { BottomSheet { screenType: 'RULES' } }")->Show();
    Wait(0.5);
    EXPECT_TRUE(popup.IsTopWindow());
    EXPECT_EQ(popup.blocker->opacity(), 1);
    EXPECT_EQ(CurrentScreen(), "question");
}

// The same swipe name serves for showing and hiding, and the end point is the start point negated.
// SwipeLeft, for example, enters from x = 390, rests at 0 and leaves to x = -390.
TEST_F(WindowTest, ASwipeEntersFromOneEdgeAndLeavesByTheOther)
{
    for (const auto& [swipe, start] : std::initializer_list<std::pair<QString, QPointF>>{
             {"SwipeLeft", {390, 0}}, {"SwipeRight", {-390, 0}}, {"SwipeTop", {0, -844}}, {"SwipeBottom", {0, 844}}}) {
        auto* window = Build<VL_AbstractShowable>(QString(R"(Node {
            VL_AbstractShowable {
                screenType: "RULES"; visibleRoot: card; innerParent: card
                showTransitionAnimation: "%1"; hideTransitionAnimation: "%1"
            }
            Node { id: card }
        })")
                                                      .arg(swipe));
        window->Show();
        // Checked with no frame in between: Show itself must put the card at its start, or it
        // would flash in its final place.
        EXPECT_EQ(window->innerParent->AnchoredPosition(), start);
        Wait(0.3);
        EXPECT_EQ(window->innerParent->AnchoredPosition(), QPointF());
        window->Hide();
        Wait(0.3);
        EXPECT_EQ(window->innerParent->AnchoredPosition(), -start);
    }
}

// The two halves treat an overlap differently. A Show during a running hide is ignored and the
// sheet ends hidden, while a Hide two frames into a show takes effect at once, without a fade.
TEST_F(WindowTest, AReusedWindowHonoursAHideDuringItsShowButNoShowDuringItsHide)
{
    auto* sheet = Build<VL_ModalWindowBottomSheet>(R"(BottomSheet { screenType: "SETTINGS" })");
    sheet->destroyOnClose = false;
    sheet->Show();
    Wait(1);
    const auto hidden = sheet->HideAsync();
    sheet->Show();
    WaitFor([&] { return !hidden.IsRunning(); });
    EXPECT_TRUE(sheet->IsHidden());

    sheet->Show();
    Frames(2);
    sheet->Hide();
    EXPECT_TRUE(sheet->IsHidden());
    EXPECT_EQ(ShowableController::activeWindowCount(), 0);
}

// The adaptive sheet leaves 160 free on both screens: 700 gives 540 and 800 gives 640. The big one
// grows more slowly than the screen, by 82 for the extra 100.
TEST_F(WindowTest, SheetsTakeTheirHeightFromTheScreen)
{
    struct Case {
        int screen;
        QString type;
        double height;
    };
    for (const auto& [screen, type, height] : std::initializer_list<Case>{
             {700, "MEDIUM_ADAPTIVE", 540}, {700, "BIG", 664}, {800, "MEDIUM_ADAPTIVE", 640}, {800, "BIG", 746}}) {
        setup.profile.height = screen;
        // Starting again is what brings the new screen height into effect for the sheet built
        // next.
        StartAtHome();
        const auto* sheet = Build<VL_ModalWindowBottomSheet>("BottomSheet { sheetType: '" + type + "' }");
        Frames(2);
        EXPECT_EQ(sheet->panel->height(), height) << type.toStdString() << " on " << screen;
    }
}

TEST_F(WindowTest, TheButtonsKeepClearOfTheUnsafeBottomEdge)
{
    setup.profile.safeBottom = 30;
    StartAtHome();
    auto* sheet = Build<VL_ModalWindowBottomSheet>(R"(BottomSheet {
        screenType: "SETTINGS"; titleKey: "VL_MainMenu_GeneralSettings"
        buttons: [PrimaryButton { key: "VL_Generic_Button_OK" }, SecondaryButton { objectName: "last"; key: "VL_Generic_Button_Cancel" }]
    })");
    sheet->Show();
    Wait(0.5);
    Shot("sheet");
    // The unsafe edge of 30 adds 10 to the panel's height, not the full 30. The last button ends
    // at 810, which is above the 814 where the unsafe strip of an 844 high screen begins.
    EXPECT_EQ(sheet->buttonsPanel->height(), 168 + 10);
    EXPECT_EQ(Phone().Find("last")->rect.bottom(), 844 - 34);
}

// The window opens by itself through showOnStart, so no Show call follows. Expanding switches the
// panel from the height of the collapsed rectangle, 100, to that of the expanded one, 300, and
// adds a suffix to the screen name.
TEST_F(WindowTest, ASlidingWindowExpandsAndItsBlockerCollapsesIt)
{
    auto* window = Build<VL_SlidingWindow>(R"(Node {
        anchors.fill: parent
        VL_SlidingWindow {
            screenType: "SETTINGS"; showOnStart: true; visibleRoot: frame; blocker: scrim; panel: card; vGroup: card
            collapsedPanelRect: Item { height: 100 }
            expandedPanelRect: Item { height: 300 }
            btnExpand: more; topShadow: decoration; buttonShadow: decoration; arrow: decoration
        }
        Node {
            id: frame; anchors.fill: parent
            Blocker { id: scrim; anchors.fill: parent }
            VerticalGroup { id: card; width: 200; Button { id: more; width: 44; height: 44 } Node { id: decoration } }
        }
    })");
    Wait(0.5);
    Tap("btnExpand");
    Wait(0.2);
    EXPECT_EQ(window->panel->height(), 300);
    EXPECT_EQ(CurrentScreen(), "settings_expanded");
    // The point lies beside the 200 wide card and hits the blocker. In the expanded state this
    // collapses the window rather than closing it.
    Phone().Tap(QPointF(300, 600));
    Wait(0.2);
    EXPECT_EQ(window->panel->height(), 100);
    EXPECT_EQ(CurrentScreen(), "settings");
}

TEST_F(WindowTest, ABlockerClosesTheDialogOnlyWhileItIsToldTo)
{
    auto* sheet = Build<VL_ModalWindowBottomSheet>(R"(BottomSheet { screenType: "RULES" })");
    sheet->destroyOnClose = false;
    // Shows the sheet, taps beside it and reports whether that closed it. The Hide afterwards
    // matters when the tap did nothing: it makes the next call start from a closed sheet again.
    const auto closesOnTap = [&] {
        sheet->Show();
        Wait(0.5);
        Phone().Tap(QPointF(10, 100));
        Wait(0.5);
        const bool closed = sheet->IsHidden();
        sheet->Hide();
        Wait(0.5);
        return closed;
    };
    EXPECT_TRUE(closesOnTap());
    sheet->SetCloseOnBlockerClick(false);
    EXPECT_FALSE(closesOnTap());
    sheet->SetCloseOnBlockerClick(true);
    EXPECT_TRUE(closesOnTap());

    // A blocker given later takes the choice only when it is forced upon it.
    auto* other = Testing::InstantiateText<Blocker>("Blocker { anchors.fill: parent }", sheet->visibleRoot);
    // The new blocker goes behind the sheet's content; on top of it, it would catch the taps meant
    // for the sheet.
    other->stackBefore(qobject_cast<QQuickItem*>(sheet->innerParent.data()));
    sheet->blocker = other;
    // The sheet already holds the value true, so the repeated call changes nothing and the new
    // blocker stays unconnected. The second argument below applies the choice anyway.
    sheet->SetCloseOnBlockerClick(true);
    EXPECT_FALSE(closesOnTap());
    sheet->SetCloseOnBlockerClick(true, true);
    EXPECT_TRUE(closesOnTap());
}

TEST_F(WindowTest, ACloseButtonThatFitsItselfIsInShapeFromTheStart)
{
    for (const bool fits : {true, false}) {
        auto* popup =
            Build<VL_ModalWindowPopup>(QString(R"(Node {
            anchors.fill: parent
            VL_ModalWindowPopup {
                screenType: "RULES"; visibleRoot: frame; innerParent: frame.innerParent; blocker: frame.blocker
                panel: frame.panel; txtTitle: frame.title; vGroup: frame.body; btnClose: close; showCloseButton: true
            }
            PopupFrame { id: frame }
            Button { id: close; width: 10; height: 10; implicitWidth: 60; implicitHeight: 44; %1 }
        })")
                                           .arg(fits ? "ContentSizeFitter { enabled: false; fitWidth: true }" : ""));
        // Measured right after the build, before a frame has run. The fitter gives the button its
        // implicit size of 60 by 44 although it is disabled; without one the button keeps 10 by
        // 10.
        EXPECT_EQ(popup->btnClose->size(), fits ? QSizeF(60, 44) : QSizeF(10, 10));
        Destroy(popup->node());
        Wait(0.1);
    }
}

// The button template gives its ConfirmationButton a caption but no button to listen to. The press
// on the surrounding PrimaryButton must still count as the answer.
TEST_F(WindowTest, AnAnswerButtonWithoutANamedButtonAnswersThroughItsOwn)
{
    auto* popup = Build<VL_ConfirmationPopup>(R"(Node {
        anchors.fill: parent
        VL_ConfirmationPopup {
            screenType: "CONFIRMATION"; visibleRoot: frame; innerParent: frame.innerParent; blocker: frame.blocker
            panel: frame.panel; txtTitle: frame.title; vGroup: frame.body; buttonsPanel: frame.buttonsPanel
            buttonsParent: frame.buttonsParent; txt: message; imageAB: picture
            buttonTemplate: Component { PrimaryButton { id: own; ConfirmationButton { localizedText: own.caption } } }
        }
        PopupFrame { id: frame; VerticalGroup { ImageAB { id: picture } } LocalizedText { id: message } }
    })");
    popup->Prompt("Title", "Text", Yes | No)
        .SetCallback([this](ConfirmationOption answer) { answers.push_back(answer); })
        .Show();
    Wait(0.5);
    Tap("option-No");
    Wait(0.5);
    EXPECT_THAT(answers, ElementsAre(No));
}

// Listeners get one call for the opened dialog, with a count of 1, and one for the scene change,
// with 0. Without the second, a list of open windows would keep showing a dialog that is gone.
TEST_F(WindowTest, WhoeverListsTheOpenWindowsHearsThatASceneChangeClosedThem)
{
    std::vector<int> counts;
    ShowableController::OnActiveWindowsChanged.Subscribe(
        AppOwner(), [&] { counts.push_back(ShowableController::activeWindowCount()); });
    ModalManager::RequestRulesDialog();
    Wait(0.5);
    GameflowController::StartOrContinueGame(ContinuePolicy::FORCE_NEW_GAME, 0);
    WaitForScene("GamePlay");
    EXPECT_THAT(counts, ElementsAre(1, 0));
}

// Opens each dialog twice on a small screen, first with its own title and then with one of 46
// lines. The close button must stay tappable and in the same place on its panel, and long content
// must not push the answer buttons out of reach.
TEST_F(WindowTest, NoTitleOrContentMovesTheCloseButtonOrPushesTheAnswersAway)
{
    setup.profile.width = 360;
    setup.profile.height = 640;
    StartAtHome();
    const QString longTitle = "Rules" + QString(45, '\n');
    const QString longText = QStringList(60, "A line of the message that goes on and on.").join('\n');
    // An empty content or answer means that there is nothing to look for, and the matching check
    // passes.
    struct Case {
        std::function<void()> open;
        QString content;
        QString answer;
    };
    const std::vector<Case> dialogs{
        {[] { ModalManager::RequestRulesDialog(); }, "The goal"},
        {[] { ModalManager::RequestSettingsPrompt(); }, "Sound effects"},
        {[] { ModalManager::RequestAboutUsDialog(); }, ""},
        {[] { ModalManager::RequestStatisticsDialog(); }, ""},
        {[] { ModalManager::RequestCustomizationPrompt(); }, ""},
        {[] { ModalManager::RequestPlayerProfileModal().Forget(); }, ""},
        {[] { ModalManager::RequestDailyRewardCalendar().Forget(); }, "Come back every day"},
        {[] { ModalManager::RequestVCStore().Forget(); }, "Extra rolls"},
        {[] { ModalManager::RequestFreeVCPopup(Currencies::VirtualCurrencyType::GEMS, 1); }, ""},
        {[] { ModalManager::RequestCrossPromotionModal(); }, ""},
        {[] { ModalManager::RequestRateAppDialog([](bool, int, int) {}); }, ""},
        {[] { ModalManager::RequestUserFeedbackDialog([](const QStringList&) {}); }, ""},
        {[&] { Ask(OK).SetMessage(longText).SetSize(PopupSize::BIG).Show(); }, "A line of the message", "option-OK"},
    };
    for (const auto& [open, content, answer] : dialogs) {
        // Opens the dialog, replaces the title if one is given, runs the checks, closes everything
        // and returns the close button's place. The two calls below compare those places.
        const auto closeButtonWith = [&](const std::optional<QString>& title) {
            open();
            auto* dialog = qobject_cast<DialogWindowBase*>(ShowableController::TopWindow());
            if (title)
                dialog->txtTitle->ForceText(*title);
            Wait(1);
            Shot("long-" + dialog->node()->objectName());
            // Where it stands on its panel, which a popup centres.
            const QPointF place = dialog->btnClose->position();
            EXPECT_TRUE(CanTap("btnClose")) << dialog->node()->objectName().toStdString();
            EXPECT_TRUE(content.isEmpty() || Reads(content)) << content.toStdString();
            EXPECT_TRUE(answer.isEmpty() || CanTap(answer));
            Tap("btnClose");
            Wait(1);
            // Closing the store offers its free pack.
            const auto offers = [] {
                const auto* top = ShowableController::TopWindow();
                return top && top->node()->objectName() == "FreeVCPopupView";
            };
            // The store is recognised by its content text. Its follow-up offer has to be closed as
            // well, or the count of open windows below would not be 0.
            if (content == "Extra rolls") {
                WaitFor(offers, "the store's free pack");
                // The offer can be the top window before its button takes taps, so both are waited
                // for in turn.
                WaitFor([&] { return CanTap("btnClose"); }, "the offer's close button");
                Tap("btnClose");
                Wait(1);
            }
            EXPECT_EQ(ShowableController::activeWindowCount(), 0)
                << ShowableController::TopWindow()->node()->objectName().toStdString();
            return place;
        };
        const QPointF usual = closeButtonWith(std::nullopt);
        EXPECT_EQ(closeButtonWith(longTitle), usual) << content.toStdString();
    }
}

// Unlike the newer popup, which answers after its fade, this prompt calls back at the press and is
// still hiding when the answer is there. Prompt also shows the window itself.
TEST_F(WindowTest, TheOlderPromptAnswersBeforeItHides)
{
    auto* prompt = Build<ConfirmationPrompt>(R"(Node {
        ConfirmationPrompt {
            screenType: "CONFIRMATION"; visibleRoot: rows; innerObjects: rows; buttonsParent: rows
            txtTitle: text; txt: text; img: picture; buttonTemplate: Component { ConfirmationButtonView {} }
        }
        VerticalGroup { id: rows; width: 300; LocalizedText { id: text } ImageAB { id: picture } }
    })");
    prompt->Prompt(
        "Title", "Text", std::nullopt, Yes | No, [&](auto answer) { answers.push_back(answer); }, true, None);
    Wait(0.3);
    Tap("option-No");
    EXPECT_THAT(answers, ElementsAre(No));
    EXPECT_TRUE(prompt->IsHiding());
}

TEST_F(WindowTest, TheOlderConsentPromptIsGoneWhenItAnswers)
{
    auto* prompt = Build<GDPRPrompt>("Node { active: false; GDPRPrompt { gdprText: text } Label { id: text } }");
    std::vector<bool> results;
    // One prompt object serves both rounds, so it also has to open again after it has answered.
    for (const auto press : {&GDPRPrompt::OnAccept, &GDPRPrompt::OnDecline}) {
        prompt->Prompt("May we?", [&](bool accepted) {
            // Checked inside the callback, as the order is the point: the prompt is already
            // inactive when its owner hears the answer and may open something else.
            EXPECT_FALSE(prompt->node()->IsActive());
            results.push_back(accepted);
        });
        EXPECT_TRUE(prompt->node()->IsActive());
        (prompt->*press)();
    }
    EXPECT_THAT(results, ElementsAre(true, false));
}

// Of the four options the first three become buttons, numbered from 0, and Retry is dropped.
// Button 1 therefore stands for Later.
TEST_F(WindowTest, ANativeDialogOffersThreeOptionsAtMostAndAnswersNoneWithoutAny)
{
    const auto answer = ModalManager::RequestNativeDialog("Title", "Text", {Yes, Later, No, Retry});
    WaitFor([&] { return CanTap("system-2"); }, "the alert");
    EXPECT_FALSE(Sees("system-3"));
    Tap("system-1");
    Wait(0.5);
    EXPECT_EQ(answer.Result(), Later);

    // With no options there is nothing to press, so the task is complete on return and no waiting
    // is needed.
    EXPECT_EQ(ModalManager::RequestNativeDialog("Title", "Text", {}).Result(), None);
}

// With the time scale at 0 a fade bound to game time would never move. At 60 frames a second, 30
// frames bring the one-second fade to half opacity, and 65 in all carry it past its end.
TEST_F(WindowTest, TheSceneFadeRunsWhileGameTimeStandsStill)
{
    Clock::SetTimeScale(0);
    VL_LoadingOverlay& overlay = VL_LoadingOverlay::instance();
    const auto fade = overlay.FadeIn(1);
    Frames(30);
    EXPECT_NEAR(overlay.node()->opacity(), 0.5, 0.05);
    Frames(35);
    EXPECT_FALSE(fade.IsRunning());
}

TEST_F(WindowTest, ASilentSpinnerShowsAPlayerNothing)
{
    auto* loading = Build<LoadingSpinner>(R"(Node {
        LoadingSpinner { spinner: loud; spinnerSilent: silent; backImage: back }
        Node { id: loud } Node { id: silent } Node { id: back }
    })");
    loading->Show(true);
    // Covers all three children: a silent show activates not even the node named for it.
    EXPECT_TRUE(std::ranges::none_of(loading->node()->ChildNodes(), &Node::IsActive));
    loading->Show(false);
    Frames(3);
    EXPECT_TRUE(loading->spinner->IsActive() && loading->backImage->IsActive());
    // The loud spinner turns by 2 degrees a frame, which makes 6 after three frames.
    EXPECT_EQ(loading->spinner->rotation(), 6);
}

// Hide comes before Show here and is remembered. The indicator still stays up for its minimum,
// which ends between 0.9 and 1.05 seconds, and then calls back and turns inactive.
TEST_F(WindowTest, TheLoadingIndicatorStaysForItsMinimumEvenWhenHiddenBeforehand)
{
    auto* indicator = Build<VL_LoadingIndicator>("VL_LoadingIndicatorView { startOnCreated: false }");
    bool hidden = false;
    indicator->SetProgressProvider([] { return 0.125; });
    indicator->Hide([&] { hidden = true; });
    indicator->Show(false);
    Wait(0.9);
    // A progress of 0.125 is 12.5 percent and is shown as 12, not 13.
    EXPECT_TRUE(Reads("12%"));
    EXPECT_FALSE(hidden);
    Wait(0.15);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(indicator->node()->IsActive());
}

} // namespace
} // namespace Vorlane::UI
