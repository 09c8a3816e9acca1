/*
 * Checks the layout helpers by building small node trees from markup, letting frames run and
 * reading the resulting sizes and positions. The components do their work as frames pass, so
 * expectations follow a call to Frames or Wait unless a setter or a raised event acts at once.
 * Expected numbers for whole canvases rest on a screen of 390 by 844 units, whose centre is at
 * 195, 422. Tests that need unsafe bands fill in setup.profile and call Restart before they build
 * anything.
 */
#include "Platform/Engine/Stage.h"
#include "Platform/Widgets/GridGroup.h"
#include "Platform/Widgets/Picture.h"
#include "Platform/Widgets/ScrollView.h"
#include "Runtime/Misc/Extensions/TweenExtension.h"
#include "Runtime/Misc/Extensions/UiRectExtensions.h"
#include "Runtime/Misc/UI/AutoSizedScrollViewContent.h"
#include "Runtime/Misc/UI/GridLayoutAdaptCellSize.h"
#include "Runtime/Misc/UI/SafeAreaFill.h"
#include "Runtime/Misc/UI/ScaleFactorListener.h"
#include "Runtime/Misc/UI/TextSizeUniformizer.h"
#include "Runtime/Misc/UI/UIDepthEffect.h"
#include "Runtime/Misc/UI/UIFloating.h"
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
    // Built with its layout off, the group stays so while the root is inactive; the pass happens
    // once the root is active again.
    EXPECT_FALSE(group->IsLayoutEnabled());
    root->SetActive(true);
    Frames(1);
    EXPECT_TRUE(group->IsLayoutEnabled());

    // The wait outlasts both times, 1 for removal and 2 for disabling, so by then the handler has
    // also removed itself.
    Wait(2.5);
    EXPECT_FALSE(group->IsLayoutEnabled());
    EXPECT_FALSE(root->GetComponent<VL_AutoLayoutComponentHandler>());
}

TEST_F(LayoutHelpersTest, LabelsShareTheSizeOfTheTightestAndGetTheirSizeBack)
{
    // Both values of singleLineOnly must give the same outcome.
    for (const QString singleLine : {"true", "false"}) {
        const auto labels =
            Build(R"(Node { TextSizeUniformizer { textObjects: [a, b]; singleLineOnly: )" + singleLine + R"( }
            Label { id: a; width: 50; text: "OK" } Label { id: b; width: 50; text: "Continue" } })")
                ->GetComponentsInChildren<Label>();
        Frames(2);
        // "Continue" is too wide for 50 at the full size of 16, so "OK", which would fit, shrinks
        // with it.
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
    // Two columns share the width less the padding on both sides and one gap: (300 - 20 - 20) / 2
    // is 130. The height is the width times the ratio, 130 * 1.5.
    EXPECT_EQ(grid->CellSize(), QSizeF(130, 195));

    // Once the grid has taken the height of its cells, nothing changes until what the cells follow does.
    Frames(2);
    // Counting log lines tells a real standstill from recalculations that merely arrive at the
    // same size.
    const int computed = Logged("Adapting cell sizes");
    Frames(3);
    EXPECT_EQ(Logged("Adapting cell sizes"), computed);
    grid->GetComponent<GridLayoutAdaptCellSize>()->widthHeightRatio = 1;
    grid->SetSpacing(40);
    Frames(1);
    // (300 - 20 - 40) / 2 is 120, and a ratio of 1 makes the cells square.
    EXPECT_EQ(grid->CellSize(), QSizeF(120, 120));
    EXPECT_GT(Logged("Adapting cell sizes"), computed);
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
    // Two rows and two splitters take 40 + 40 + 10 + 10, exactly the view's 100, so the fitter
    // stays off.
    ASSERT_EQ(rows.size(), 4U);
    // One row of 40 and one splitter of 10 lie above.
    EXPECT_EQ(rows[2]->y(), 50);
    EXPECT_FALSE(content->ContentSizeFitterEnabled());

    // The content already fills the view, so any added height makes it overflow.
    rows[0]->setHeight(41);
    content->Resize();
    Frames(1);
    EXPECT_TRUE(view->ContentOverflows());
}

TEST_F(LayoutHelpersTest, BarsGrowOverTheUnsafeBands)
{
    setup.profile = {.safeTop = 47, .safeBottom = 34};
    Restart();
    // A fill takes x and width from its target and adds the top band to the target's height. The
    // sized bar spans a whole edge, the bottom one by default, and adds that edge's band to its
    // size: 20 + 34 is 54, so y is 844 - 54 = 790. The right edge has no band, so that bar stays
    // 20 wide.
    for (const auto& [bar, place] : std::initializer_list<std::pair<QString, QRectF>>{
             {"SafeAreaFill { canvas: root; target: model }", {10, 0, 200, 47 + 50}},
             {"SafeAreaFill { fixScaleFactor: root.scaler; target: model }", {10, 0, 200, 47 + 50}},
             {"VL_SizeDeltaRespectSafeArea { fixScaleFactor: root.scaler; size: 20; alignment: 'Top' }",
              {0, 0, 390, 67}},
             {"VL_SizeDeltaRespectSafeArea { fixScaleFactor: root.scaler; size: 20 }", {0, 790, 390, 54}},
             {"VL_SizeDeltaRespectSafeArea { fixScaleFactor: root.scaler; size: 20; alignment: 'Right' }",
              {370, 0, 20, 844}}}) {
        const Node* node =
            Build("ScaledCanvas { id: root; Node { " + bar + " } Node { id: model; x: 10; width: 200; height: 50 } }")
                ->ChildNodes()[0];
        Frames(2);
        EXPECT_EQ(QRectF(node->position(), node->size()), place) << bar.toStdString();
    }

    // A target in a canvas of twice this one's pixels per unit: k is a half.
    Node* root =
        Build(R"(Node { ScaledCanvas { id: root; Node { SafeAreaFill { fixScaleFactor: root.scaler; target: model } } }
        ScreenCanvas { objectName: "other"; standsAlone: true; Node { id: model; x: 10; width: 200; height: 50 } } })");
    auto* other = Stage::Root()->findChild<ScreenCanvas*>("other");
    other->SetScaleFactor(2 * root->GetComponentInChildren<ScreenCanvas>()->ScaleFactor());
    Frames(2);
    const Node* fill = root->GetComponentInChildren<SafeAreaFill>()->node();
    // The target's x and width are multiplied by k, its height is divided by it, and the band of
    // 47 stays as it is.
    EXPECT_EQ(QRectF(fill->position(), fill->size()), QRectF(5, 0, 100, 47 + 100));
}

TEST_F(LayoutHelpersTest, BarsFollowTheirScalerWhileEnabled)
{
    setup.profile = {.safeTop = 48};
    Restart();
    // At twice the scale, the band and the target shrink to half; a bar's own thickness stays.
    for (const auto& [bar, halved] : std::initializer_list<std::pair<QString, double>>{
             {"SafeAreaFill { fixScaleFactor: root.scaler; target: model }", 10 + 24},
             {"VL_SizeDeltaRespectSafeArea { fixScaleFactor: root.scaler; size: 20; alignment: 'Top' }", 20 + 24}}) {
        Node* canvas =
            Build("ScaledCanvas { id: root; Node { " + bar + " } Node { id: model; x: 10; width: 200; height: 20 } }");
        Node* node = canvas->ChildNodes()[0];
        auto* scaler = canvas->GetComponent<CanvasAutoScaler>();
        Frames(2);
        EXPECT_EQ(node->height(), 20 + 48) << bar.toStdString();

        const double scale = scaler->canvasScaler()->ScaleFactor();
        // The canvas itself keeps its scale here; the bar works from the value that the event
        // passes. No frame runs before the check, so the bar must resize within the call.
        scaler->OnScaleFactorChanged.Raise(2 * scale);
        EXPECT_EQ(node->height(), halved) << bar.toStdString();

        // A disabled listener must ignore the event: at four times the scale the fill would
        // otherwise become 5 + 12 high.
        node->GetComponent<ScaleFactorListener>()->SetEnabled(false);
        scaler->OnScaleFactorChanged.Raise(4 * scale);
        EXPECT_EQ(node->height(), halved) << bar.toStdString();
    }
}

TEST_F(LayoutHelpersTest, NodesTakeTheirShapeAndPlaceFromOneRuleEach)
{
    const auto row = Build(R"(HorizontalGroup { width: 300; height: 40; stretch: true
        Node { LayoutElementFollowHeight {} } Node { objectName: "last"; SiblingIndex { index: 0 } } })")
                         ->ChildNodes();
    auto* picture =
        Build("Picture { id: shown; width: 90; AspectRatioFitterAuto { image: shown } }")->GetComponent<Picture>();
    // The sprite arrives after the fitter was built, so the fitter has to notice it: 3 by 1 at a
    // width of 90 gives a height of 30.
    picture->SetSprite(Sprite::FromBytes(R"(<svg width="3" height="1"/>)"));
    Frames(3);
    EXPECT_EQ(row[0]->objectName(), "last");
    // The row stretches its children to a height of 40, and the width follows that height.
    EXPECT_EQ(row[1]->size(), QSizeF(40, 40));
    EXPECT_EQ(picture->size(), QSizeF(90, 30));
}

TEST_F(LayoutHelpersTest, AFloatingNodeStaysNearItsPlaceAndReturnsToIt)
{
    Node* node = Build("Node { anchoredPosition: Qt.point(30, 0); UIFloating { floatSpeed: 1; floatDistance: 8 } }");
    double farthest = 0;
    // Looking every 0.1 samples the motion along its way; the lower bound of 1 below proves that
    // the node moved at all.
    for (int look = 0; look < 30; ++look) {
        Wait(0.1);
        farthest = std::max(farthest, std::abs(node->AnchoredPosition().x() - 30));
    }
    EXPECT_GT(farthest, 1);
    EXPECT_LE(farthest, 8);

    node->GetComponent<UIFloating>()->active = false;
    Frames(1);
    // Switching off puts the node back exactly, instead of leaving it where it had floated to.
    EXPECT_EQ(node->AnchoredPosition(), QPointF(30, 0));
}

TEST_F(LayoutHelpersTest, TheDepthEffectTiltsItsTargetAndDrawsItsBackTowardsTheMiddle)
{
    auto* effect = Build(R"(ScreenCanvas {
        UIDepthEffect { target: front; background3D: back; angleFactor: 0.6; depthFactor: 0.1 }
        Node { id: back; width: 40; height: 40 } Node { id: front; x: 275; y: 402; width: 40; height: 40 } })")
                       ->GetComponent<UIDepthEffect>();
    const auto shownWidth = [&] { return effect->target->mapRectToItem(effect->node(), {0, 0, 40, 40}).width(); };
    Frames(3);
    // The front's centre is at 275 + 20 = 295, which is 100 right of the middle. The back is drawn
    // in by a tenth of that, to 90.
    EXPECT_NEAR(UiRectExtensions::GetPositonInCanvas(effect->background3D).x(), 90, 0.01);
    // The tilt is 100 * 0.6 = 60 degrees, and the cosine of 60 degrees halves the shown width of
    // 40.
    EXPECT_NEAR(shownWidth(), 20, 0.01);

    effect->active = false;
    Frames(1);
    EXPECT_FALSE(effect->background3D->IsActive());
    EXPECT_NEAR(shownWidth(), 40, 0.01);
}

TEST_F(LayoutHelpersTest, PositionsInACanvasAreFromItsCentreWithYUp)
{
    Node* node = Build("ScreenCanvas { Node { scale: 2; Node { x: 10; y: 20; width: 10; height: 10 } } }")
                     ->ChildNodes()[0]
                     ->ChildNodes()[0];
    // The node's centre is at 15, 25 in its parent, which the scale doubles to 30, 50. Measured
    // from the middle of the screen, x loses 195, and y is turned round to 422 - 50.
    EXPECT_EQ(UiRectExtensions::GetPositonInCanvas(node), QPointF(30 - 195, 422 - 50));
    // Setting has to undo the parent's scale for the position to read back unchanged.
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
    // The other value of the flag must also end at the starting place.
    EXPECT_EQ(node->AnchoredPosition(), QPointF(3, 4));
}

} // namespace
} // namespace Testing
