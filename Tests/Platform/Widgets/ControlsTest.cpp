/*
 * Drives buttons, lists, sliders, toggles, dropdowns and input fields as a finger would and checks
 * what they report. Show() builds a small screen, keeps it in screen and returns the control under
 * test; the test then sends taps, drags, wheel turns or letters and compares counters, collected
 * values or the control's state. Show() has to run before a subscription, as the listeners are
 * tied to screen.
 */
#include "Platform/Widgets/Blocker.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Dropdown.h"
#include "Platform/Widgets/InputField.h"
#include "Platform/Widgets/ScrollView.h"
#include "Platform/Widgets/Slider.h"
#include "Platform/Widgets/Toggle.h"
#include "Tests/Support/EngineTest.h"

using namespace Platform;
using testing::ElementsAre;

namespace Testing {
namespace {

class ControlsTest : public EngineTest {
protected:
    /// The first `T` of a screen that holds these items.
    template <class T>
    T* Show(const QString& items)
    {
        screen = Build("ScreenCanvas { " + items + " }");
        Frames(1);
        return screen->GetComponentInChildren<T>();
    }

    // The item starts at y 200 in a view 300 high, so one of height 100 is just in view. With it
    // the content is 200 + 100 + 600 = 900 high and scrolls by at most 600.
    static QString InList(const QString& item)
    {
        return "ScrollView { width: 300; height: 300; VerticalGroup { stretch: true; Node { height: 200 } " + item +
               " Node { height: 600 } } }";
    }

    // The counter is held by reference and has to outlive the last event.
    void Count(Event<>& event, int& counter)
    {
        event.Subscribe(screen, [&counter] { ++counter; });
    }

    Node* screen = nullptr;
    int clicks = 0;
};

TEST_F(ControlsTest, AButtonThatCannotBeUsedStillTakesThePress)
{
    auto* button = Show<Button>("Blocker { anchors.fill: parent } Button { width: 100; height: 100 }");
    int below = 0;
    Count(button->Clicked, clicks);
    Count(screen->GetComponentInChildren<Blocker>()->Clicked, below);
    const QPointF inside(50, 50);

    Phone().Tap(inside);
    Phone().Tap(inside);
    EXPECT_EQ(clicks, 2);

    // A drag that leaves the button is no click, so the count stays at 2.
    Phone().Drag(inside, {200, 200});
    // Each of the two ways to disable the button is tried alone; the Blocker behind it must not
    // get the press.
    button->SetInteractable(false);
    Phone().Tap(inside);
    button->SetInteractable(true);
    button->SetButtonEnabled(false);
    Phone().Tap(inside);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(below, 0);

    Phone().Tap(QPointF(200, 200));
    EXPECT_EQ(below, 1);
}

TEST_F(ControlsTest, WhatAListenerThrowsIsLogged)
{
    auto* button = Show<Button>("Button { width: 100; height: 100 }");
    button->Clicked.Subscribe(screen, [] { throw std::runtime_error("broken listener"); });
    ExpectLog("broken listener");
    Phone().Tap(QPointF(50, 50));
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(ControlsTest, InAListATapClicksAndADragScrolls)
{
    auto* view = Show<ScrollView>(InList("Button { height: 100 }"));
    Count(view->GetComponentInChildren<Button>()->Clicked, clicks);
    Phone().Tap(QPointF(50, 280));
    EXPECT_EQ(clicks, 1);

    Phone().Drag({50, 280}, {50, 180});
    Wait(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(view->Offset(), 50);

    Phone().Wheel({50, 50}, -100);
    // 0 is the bottom end, where the offset is at its largest, 600.
    EXPECT_EQ(view->NormalizedPosition().y(), 0);
    view->SetScrollEnabled(false);
    Phone().Wheel({50, 50}, 1);
    EXPECT_EQ(view->Offset(), 600);
}

TEST_F(ControlsTest, AListWhoseContentShrinksComesBackIntoView)
{
    auto* view = Show<ScrollView>(InList(""));
    // The content is 200 + 600 = 800 high, so 500 is the furthest it scrolls in a view of 300.
    view->SetOffset(500);
    Destroy(view->ChildNodes().back());
    Wait(1);
    EXPECT_EQ(view->Offset(), 0);
}

TEST_F(ControlsTest, ASliderInAListTakesOnlySidewaysDrags)
{
    auto* slider = Show<Slider>(InList("Slider { height: 100; maxValue: 3; wholeNumbers: true }"));
    std::vector<double> values;
    slider->ValueChanged.Subscribe(screen, [&](double value) { values.push_back(value); });
    // Goes 370 sideways and 50 up: the slider takes it and reports each whole step once, but not
    // the 0 it starts from.
    Phone().Drag({10, 280}, {380, 230});
    EXPECT_THAT(values, ElementsAre(1, 2, 3));

    // Starts at the slider's left end, where a sideways drag would set a low value; going straight
    // up, it scrolls the list and leaves the 3.
    Phone().Drag({10, 280}, {10, 180});
    EXPECT_EQ(slider->Value(), 3);
    EXPECT_GT(screen->GetComponentInChildren<ScrollView>()->Offset(), 0);
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn)
{
    auto* group = Show<ToggleGroup>(R"(ToggleGroup { id: answers } HorizontalGroup {
        RadioButton { objectName: "a"; group: answers; isOn: true } RadioButton { objectName: "b"; group: answers } })");
    Tap("b");
    // The second tap must not switch b off, as the group does not allow that yet.
    Tap("b");
    ASSERT_TRUE(group->ActiveToggle());
    EXPECT_EQ(group->ActiveToggle()->objectName(), "b");

    group->allowSwitchOff = true;
    Tap("b");
    EXPECT_FALSE(group->ActiveToggle());
}

TEST_F(ControlsTest, ADropdownOpensWhereThereIsRoomAndClosesWithAnyTap)
{
    for (const QString kind : {"ThemedDropdown", "VL_DropdownOptimizedView"}) {
        Restart();
        auto* dropdown = Show<Dropdown>(kind + R"({ objectName: "choice"; y: 790; options: ["A", "B", "C"] })");
        std::vector<int> values;
        dropdown->ValueChanged.Subscribe(screen, [&](int value) { values.push_back(value); });

        Tap("choice");
        Tap("item-2");
        Tap("choice");
        // Closes the list without a choice, so no second value is reported.
        Phone().Tap(QPointF(300, 100));
        EXPECT_THAT(values, ElementsAre(2));
        EXPECT_EQ(TextOf("choice"), "C");
        EXPECT_FALSE(Sees("item-0"));

        Tap("choice");
        Destroy(dropdown);
        Frames(2);
        EXPECT_FALSE(Sees("item-0"));
    }
}

TEST_F(ControlsTest, TypingEndsWithATapElsewhere)
{
    auto* field = Show<InputField>(R"(ThemedInput { objectName: "name"; maxLength: 4 })");
    QStringList ended;
    field->EditEnded.Subscribe(screen, [&](const QString& text) { ended.append(text); });
    Tap("name");
    Phone().Type("Alexa");
    EXPECT_TRUE(ended.isEmpty());

    Phone().Tap(QPointF(300, 500));
    // The second tap finds no typing to end, so the text is reported once.
    Phone().Tap(QPointF(300, 500));
    EXPECT_EQ(ended, QStringList{"Alex"});
}

TEST_F(ControlsTest, TheTapThatStartsTypingSelectsANameAndGoesToTheEndOfALongerText)
{
    struct Case {
        QString field;
        QString typed;
        QString result;
    };
    const std::vector<Case> cases{
        {"ThemedInput { width: 300 }", "Dana", "Dana"},
        {"ThemedInput { width: 300; multiLine: true }", " and more", "Player#8066 and more"},
    };
    // In the single line the tap selects the old name, so Dana replaces it; the multi-line text
    // keeps its letters and gets the new ones at its end.
    for (const auto& [qml, typed, result] : cases) {
        SCOPED_TRACE(qml.toStdString());
        auto* field = Show<InputField>(qml);
        field->SetText("Player#8066");
        // Between the letters of the old text, where a tap would put the cursor.
        Phone().Tap(field->mapToScene(QPointF(40, 24)));
        Phone().Type(typed);
        EXPECT_EQ(field->Text(), result);
    }
}

} // namespace
} // namespace Testing
