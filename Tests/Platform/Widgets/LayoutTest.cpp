/*
 * These tests build small QML trees, let the layout run and compare the resulting positions and
 * sizes with numbers worked out by hand. Most go through the fixture, which builds a tree and runs
 * one frame, and then change a node and run another frame to see the change arrive. Hidden trees
 * are also covered, both when rebuilt directly and when first shown. Sizes come either from the
 * parent, as with filling children, or from the content, as with groups that have no width of
 * their own.
 */
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/LayoutGroup.h"
#include "Platform/Widgets/ScrollView.h"
#include "Tests/Support/EngineTest.h"

using namespace Platform;
using testing::ElementsAre;

namespace Testing {
namespace {

class LayoutTest : public EngineTest {
protected:
    // Runs a single frame after building, so a layout that needed a second one to settle would
    // fail the tests that use this.
    Node* LaidOut(const QString& qml)
    {
        Node* root = Build(qml);
        Frames(1);
        return root;
    }

    /// The left and right edges of the children.
    static std::vector<double> Edges(Node* group)
    {
        std::vector<double> edges;
        // Appends left and right in child order, so two children give four numbers; a gap between
        // the second and third is spacing or margin.
        for (const Node* child : group->ChildNodes())
            edges.insert(edges.end(), {child->x(), child->x() + child->width()});
        return edges;
    }
};

TEST_F(LayoutTest, ARowSharesItsRoomAsItsChildrenAsk)
{
    // The row is 100 wide throughout. With the paddings, the filling child starts at 10 + 20 + 4 =
    // 34 and ends at 100 - 5 = 95. Centred, 20 + 10 + 30 leaves 40 over, so the first child starts
    // at 20. A minimum of 70 beats the even share of 50 and leaves 30 to the other child.
    const std::vector<std::pair<QString, std::vector<double>>> cases{
        {"Node { width: 20 } Node { implicitWidth: 30 }", {0, 20, 20, 50}},
        {"padding: 5; leftPadding: 10; spacing: 4; Node { width: 20 } Node { Layout.fillWidth: true }",
         {10, 30, 34, 95}},
        {"alignment: Qt.AlignHCenter; Node { width: 20; Layout.rightMargin: 10 } Node { width: 30 }", {20, 40, 50, 80}},
        {"equalSizes: true; Node { width: 5 } Node { width: 80 }", {0, 50, 50, 100}},
        {"Node { Layout.fillWidth: true; Layout.preferredWidth: 1 } "
         "Node { Layout.fillWidth: true; Layout.preferredWidth: 3 }",
         {0, 25, 25, 100}},
        {"Node { Layout.fillWidth: true; Layout.maximumWidth: 10 } Node { Layout.fillWidth: true }", {0, 10, 10, 100}},
        {"Node { Layout.fillWidth: true; width: 100; Layout.minimumWidth: 70 } "
         "Node { Layout.fillWidth: true; width: 100 }",
         {0, 70, 70, 100}},
        {"Node { x: 7; width: 20; LayoutElement.ignoreLayout: true } Node { width: 30 }", {7, 27, 0, 30}},
    };
    for (const auto& [children, edges] : cases)
        EXPECT_EQ(Edges(LaidOut("HorizontalGroup { width: 100; " + children + " }")), edges) << qPrintable(children);
}

TEST_F(LayoutTest, AGroupFollowsItsChildrenUntilItIsSwitchedOff)
{
    auto* row = LaidOut("HorizontalGroup { Node { width: 10 } Node { width: 20 } }")->GetComponent<LayoutGroup>();
    // Taken before any reordering, so the indices below keep naming the same nodes after siblings
    // move.
    const auto children = row->ChildNodes();
    const auto widthAfter = [&](const auto& change) {
        change();
        Frames(1);
        return row->width();
    };
    EXPECT_EQ(widthAfter([&] { children[0]->setWidth(15); }), 35);
    // The preferred width takes precedence over the node's own 20: 15 + 40 = 55.
    EXPECT_EQ(widthAfter([&] { LayoutElement::Of(children[1]).SetPreferredWidth(40); }), 55);
    widthAfter([&] { children[0]->SetAsLastSibling(); });
    // Now last, it starts where the 40 wide sibling ends.
    EXPECT_EQ(children[0]->x(), 40);
    EXPECT_EQ(widthAfter([&] { children[1]->SetActive(false); }), 15);

    row->SetLayoutEnabled(false);
    // The shown child would make the row 55 wide, but a disabled layout keeps the 15 until it is
    // enabled again.
    EXPECT_EQ(widthAfter([&] { children[1]->SetActive(true); }), 15);
    EXPECT_EQ(widthAfter([&] { row->SetLayoutEnabled(true); }), 55);
}

TEST_F(LayoutTest, AWrappedTextMakesNestedHiddenGroupsTallerWithoutWaitingForAFrame)
{
    Node* column = Build(R"(VerticalGroup { active: false; width: 300; padding: 10
        HorizontalGroup { Node { width: 30 } Label { Layout.fillWidth: true; text: "one two three four five" } } })");
    RebuildLayouts(column);
    // Without the padding of 10 above and below, what remains is the height of the unwrapped text.
    const double line = column->height() - 20;

    column->setWidth(150);
    RebuildLayouts(column);
    const Label* label = column->GetComponentInChildren<Label>();
    // 150 less 20 of padding and the 30 wide sibling.
    EXPECT_EQ(label->width(), 100);
    EXPECT_GT(label->height(), 1.5 * line);
    EXPECT_EQ(column->height(), label->height() + 20);
}

TEST_F(LayoutTest, WhatIsHiddenIsLaidOutInTheFrameThatShowsIt)
{
    Node* column = Build(R"(VerticalGroup { active: false; width: 300
        ScrollView { Layout.fillWidth: true; height: 50; VerticalGroup { ContentSizeFitter {} Node { height: 80 } } }
        Label { Layout.fillWidth: true; markup: true; text: "one <b>two</b> three" } })");
    Frames(2);
    const Label* label = column->GetComponentInChildren<Label>();
    const auto* view = column->GetComponentInChildren<ScrollView>();
    // Frames pass over a hidden column without giving it a height.
    EXPECT_EQ(column->height(), 0);

    column->SetActive(true);
    Frames(1);
    EXPECT_EQ(label->width(), 300);
    EXPECT_GT(label->height(), 0);
    EXPECT_EQ(view->ScrolledItem()->height(), 80);
    // The view counts with its own 50, not with the 80 of its content.
    EXPECT_EQ(column->height(), 50 + label->height());
}

TEST_F(LayoutTest, AGroupPlacedWithNothingToShowGrowsWithWhatShows)
{
    Node* row = LaidOut("HorizontalGroup { HorizontalGroup { Node { width: 30; active: false } } }");
    Node* inner = row->ChildNodes().front();
    // The growth checked below only means something if the group really started at nothing.
    ASSERT_EQ(inner->width(), 0);
    inner->ChildNodes().front()->SetActive(true);
    Frames(1);
    EXPECT_EQ(inner->width(), 30);
    EXPECT_EQ(row->width(), 30);
}

TEST_F(LayoutTest, AGridFillsItsRows)
{
    // Two columns share 110 - 10, so each is 50 wide. Both rows take the height of the tallest
    // child, even the one holding only an empty node: 30 + 10 + 30 = 70.
    Node* grid = LaidOut("GridGroup { width: 110; spacing: 10; Node { height: 20 } Node { height: 30 } Node {} }");
    EXPECT_THAT(Edges(grid), ElementsAre(0, 50, 60, 110, 0, 50));
    EXPECT_EQ(grid->ChildNodes().back()->y(), 40);
    EXPECT_EQ(grid->height(), 70);
}

TEST_F(LayoutTest, FittedContentOfAScrollViewIsAtLeastAsLongAsTheView)
{
    // Fitted to its 40 of rows, the content would be stretched back to the view, and fitted again, for ever.
    for (const auto& [rows, length] : {std::pair(40, 100), {160, 160}}) {
        auto* view = LaidOut(QString("ScrollView { width: 100; height: 100; VerticalGroup { ContentSizeFitter {} "
                                     "Node { height: %1 } } }")
                                 .arg(rows))
                         ->GetComponent<ScrollView>();
        // Further frames show that the length has settled and does not alternate.
        Frames(2);
        EXPECT_EQ(view->ScrolledItem()->height(), length);
        EXPECT_EQ(view->ContentOverflows(), rows > 100);
    }
}

TEST_F(LayoutTest, ASafeAreaKeepsClearOfTheEdgesItNames)
{
    setup.profile.safeTop = 40;
    setup.profile.safeBottom = 30;
    // The insets are set before the restart so that the app comes up with them.
    Restart();
    const auto areas = LaidOut("ScreenCanvas { SafeArea {} SafeArea { edges: Qt.BottomEdge } }")->ChildNodes();
    // On a screen 844 high, both insets leave 844 - 40 - 30 = 774; naming only the bottom edge
    // leaves 814 and starts at 0.
    EXPECT_EQ(QRectF(areas[0]->position(), areas[0]->size()), QRectF(0, 40, 390, 774));
    EXPECT_EQ(QRectF(areas[1]->position(), areas[1]->size()), QRectF(0, 0, 390, 814));
}

} // namespace
} // namespace Testing
