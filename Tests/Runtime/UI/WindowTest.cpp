#include "Platform/Engine/Engine.h"
#include "Runtime/Localization/LocalizationKeys.h"
#include "Runtime/ShowableController.h"
#include "Runtime/UI/Components/VL_LoadingIndicator.h"
#include "Runtime/UI/ConfirmationPrompt.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/UI/ModalWindows/VL_ModalWindowBottomSheet.h"
#include "Runtime/UI/ModalWindows/VL_SlidingWindow.h"
#include "Runtime/UI/VL_ConfirmationPopup.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"
#include "Tests/Support/Journey.h"

namespace Vorlane::UI {
namespace {

using enum ConfirmationOption;
using testing::ElementsAre;

class WindowTest : public Testing::Journey {
protected:
    void SetUp() override { StartAtHome(); }

    template <class Window>
    static Window* Build(const QByteArray& qml)
    {
        Template source(&Engine::Current().Qml());
        source.setData("import QtQuick; import Vorlane\n" + qml, QUrl("qrc:/Test.qml"));
        return Instantiate<Window>(&source, ModalManager::instance().modalParent);
    }

    VL_ConfirmationPopup& Ask(ConfirmationOption options, const QString& screen = "QUESTION")
    {
        return ModalManager::RequestConfirmationPrompt(QString("Start again?"), "This game will be lost.", options,
                                                       screen)
            .SetCallback([this](ConfirmationOption answer) { answers.push_back(answer); });
    }

    static QString CurrentScreen() { return UserData::userStats().GetCurrentScreen(); }

    std::vector<ConfirmationOption> answers;
};

TEST_F(WindowTest, ABlockerTapAnswersCancelOnceAfterTheFade)
{
    const auto answer = Ask(Yes | No).ShowAsync();
    Wait(0.3);
    Shot("confirmation");
    Phone().Tap(QPointF(10, 100));
    Phone().Tap(QPointF(10, 100));
    EXPECT_TRUE(answer.IsRunning());
    Wait(0.3);
    EXPECT_EQ(answer.Result(), Cancel);
    EXPECT_THAT(answers, ElementsAre(Cancel));
}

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

TEST_F(WindowTest, APopupThatEndsWithoutAnAnswerAnswersCancelAndLeavesTheStack)
{
    const std::vector<std::function<void(VL_ConfirmationPopup&)>> endings{
        [](auto& popup) { popup.Hide(); },
        [](auto& popup) { Destroy(popup.node()); },
        [](auto& popup) { popup.SetAutoCloseWithCallback(0.5); },
    };
    for (const auto& end : endings) {
        VL_ConfirmationPopup& popup = Ask(OK);
        const auto answer = popup.ShowAsync();
        end(popup);
        Wait(1);
        EXPECT_EQ(answer.Result(), Cancel);
        EXPECT_EQ(ShowableController::activeWindowCount(), 0);
    }
    EXPECT_EQ(answers.size(), endings.size());
}

TEST_F(WindowTest, PromptingAgainKeepsThePopupsHeight)
{
    VL_ConfirmationPopup& popup = Ask(OK);
    const double small = popup.PanelHeight();
    EXPECT_EQ(popup.Refresh("Other", "Text", Later | Retry).PanelHeight(), small);
    EXPECT_EQ(popup.SetSize(PopupSize::BIG).PanelHeight(), 2 * small);
}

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
    EXPECT_EQ(CurrentScreen(), "error");
    Wait(0.5);
    EXPECT_EQ(CurrentScreen(), "first");
    EXPECT_EQ(below.blocker->opacity(), 1);
    Tap("btnClose");
    Wait(0.3);
    EXPECT_EQ(CurrentScreen(), "home");
}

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

TEST_F(WindowTest, SheetsTakeTheirHeightFromTheScreen)
{
    struct Case {
        int screen;
        QByteArray type;
        double height;
    };
    for (const auto& [screen, type, height] : std::initializer_list<Case>{
             {700, "MEDIUM_ADAPTIVE", 540}, {700, "BIG", 664}, {800, "MEDIUM_ADAPTIVE", 640}, {800, "BIG", 746}}) {
        setup.profile.height = screen;
        StartAtHome();
        const auto* sheet = Build<VL_ModalWindowBottomSheet>("BottomSheet { sheetType: '" + type + "' }");
        Frames(2);
        EXPECT_EQ(sheet->panel->height(), height) << type.data() << " on " << screen;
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
    EXPECT_EQ(sheet->buttonsPanel->height(), 168 + 10);
    EXPECT_EQ(Phone().Find("last")->rect.bottom(), 844 - 34);
}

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
    Phone().Tap(QPointF(300, 600));
    Wait(0.2);
    EXPECT_EQ(window->panel->height(), 100);
    EXPECT_EQ(CurrentScreen(), "settings");
}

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

TEST_F(WindowTest, ANativeDialogWithoutOptionsAnswersNone)
{
    EXPECT_EQ(ModalManager::RequestNativeDialog("Title", "Text", {}).Result(), None);
}

TEST_F(WindowTest, TheLoadingIndicatorStaysForItsMinimumEvenWhenHiddenBeforehand)
{
    auto* indicator = Build<VL_LoadingIndicator>("VL_LoadingIndicatorView { startOnCreated: false }");
    bool hidden = false;
    indicator->SetProgressProvider([] { return 0.125; });
    indicator->Hide([&] { hidden = true; });
    indicator->Show(false);
    Wait(0.9);
    EXPECT_TRUE(Reads("12%"));
    EXPECT_FALSE(hidden);
    Wait(0.15);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(indicator->node()->IsActive());
}

} // namespace
} // namespace Vorlane::UI
