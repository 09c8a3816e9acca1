#include "Platform/Widgets/GridGroup.h"
#include "Platform/Widgets/ScrollView.h"
#include "Runtime/Misc/Extensions/TweenExtension.h"
#include "Runtime/Misc/Extensions/UiRectExtensions.h"
#include "Runtime/Misc/UI/AutoSizedScrollViewContent.h"
#include "Runtime/Misc/UI/TextSizeUniformizer.h"
#include "Runtime/Misc/UI/VL_AutoLayoutComponentHandler.h"
#include "Tests/Support/EngineTest.h"

using namespace Vorlane;

namespace Testing {
namespace {

using LayoutHelpersTest = EngineTest;

TEST_F(LayoutHelpersTest, TheHandlerRemovesLayoutsOnTimeAndPassesOnlyWhenActive)
{
    Node* root = Build("Node { VerticalGroup { layoutEnabled: false } }");
    const auto* group = root->GetComponentInChildren<LayoutGroup>();
    auto* handler = VL_AutoLayoutComponentHandler::AddAutoLayoutControllerWithInit(
        root, {.includeChildren = true, .autoDisableAt = 2, .autoRemoveAt = 1, .autoRemoveSelf = true});

    root->SetActive(false);
    handler->DisableLayoutControllersAtEndOfFrame();
    Frames(2);
    EXPECT_FALSE(group->IsLayoutEnabled());
    root->SetActive(true);
    Frames(1);
    EXPECT_TRUE(group->IsLayoutEnabled());

    Wait(2.5);
    EXPECT_FALSE(group->IsLayoutEnabled());
    EXPECT_FALSE(root->GetComponent<VL_AutoLayoutComponentHandler>());
}

TEST_F(LayoutHelpersTest, LabelsShareTheSizeOfTheTightestAndGetTheirSizeBack)
{
    for (const QString singleLine : {"true", "false"}) {
        const auto labels =
            Build(R"(Node { TextSizeUniformizer { textObjects: [a, b]; singleLineOnly: )" + singleLine + R"( }
            Label { id: a; width: 50; text: "OK" } Label { id: b; width: 50; text: "Continue" } })")
                ->GetComponentsInChildren<Label>();
        Frames(2);
        EXPECT_LT(labels[0]->FontSize(), 14);
        EXPECT_EQ(labels[0]->FontSize(), labels[1]->FontSize());

        labels[1]->SetText("No");
        Frames(2);
        EXPECT_EQ(labels[0]->FontSize(), 16);
    }
}

TEST_F(LayoutHelpersTest, AGridsCellsFollowItsWidth)
{
    auto* grid =
        Build("GridGroup { width: 300; padding: 10; spacing: 20; GridLayoutAdaptCellSize { widthHeightRatio: 1.5 } }")
            ->GetComponent<GridGroup>();
    Frames(1);
    EXPECT_EQ(grid->CellSize(), QSizeF(130, 195));
}

TEST_F(LayoutHelpersTest, ScrollContentIsSplitAndGrowsOnlyBeyondItsView)
{
    auto* view = Build(R"(ScrollView { width: 100; height: 100; VerticalGroup { ContentSizeFitter {}
        AutoSizedScrollViewContent { splitChildrens: true; splitterPreferedHeight: 10 }
        Node { height: 40 } Node { height: 40 } } })")
                     ->GetComponent<ScrollView>();
    auto* content = view->GetComponentInChildren<AutoSizedScrollViewContent>();
    Frames(3);
    const auto rows = view->ChildNodes();
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(rows[2]->y(), 50);
    EXPECT_FALSE(content->ContentSizeFitterEnabled());

    rows[0]->setHeight(41);
    content->Resize();
    Frames(1);
    EXPECT_TRUE(view->ContentOverflows());
}

TEST_F(LayoutHelpersTest, PositionsInACanvasAreFromItsCentreWithYUp)
{
    Node* node = Build("ScreenCanvas { Node { scale: 2; Node { x: 10; y: 20; width: 10; height: 10 } } }")
                     ->ChildNodes()[0]
                     ->ChildNodes()[0];
    EXPECT_EQ(UiRectExtensions::GetPositonInCanvas(node), QPointF(30 - 195, 422 - 50));
    UiRectExtensions::SetPositionInCanvas(node, {5, 8});
    EXPECT_EQ(UiRectExtensions::GetPositonInCanvas(node), QPointF(5, 8));
}

TEST_F(LayoutHelpersTest, AShakeJoltsItsCountOfTimesAndEndsWhereItBegan)
{
    Node* node = Build("Node { anchoredPosition: Qt.point(3, 4) }");
    std::set<double> places;
    for (const Tween shake = TweenExtension::TweenShake(node, 5, 10, false, 0.25); shake.IsRunning(); Frames(1))
        places.insert(node->AnchoredPosition().x());
    EXPECT_EQ(places.size(), 3U);
    EXPECT_EQ(node->AnchoredPosition(), QPointF(3, 4));

    TweenExtension::TweenShake(node, 5, 10, true, 0.25);
    Wait(0.5);
    EXPECT_EQ(node->AnchoredPosition(), QPointF(3, 4));
}

} // namespace
} // namespace Testing
