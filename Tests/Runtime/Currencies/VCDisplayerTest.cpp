/*
 * Checks the strip at the top of the screen that shows the player's balance in one currency at a
 * time. The tests work on the one main displayer, which is there once the game has started at
 * home. They cover its slides between counters, its fit to the top bar, and how it lifts its
 * sorting order above another canvas for as long as that canvas is registered.
 */
#include "Runtime/Currencies/UI/VCDisplayer.h"
#include "Platform/Engine/ScreenCanvas.h"
#include "Runtime/UI/TopBar/TopBarBase.h"
#include "Tests/Runtime/Rewards/RewardsJourney.h"

using namespace Vorlane;
using Currencies::UI::VCDisplayer;

namespace Testing {
namespace {

class VCDisplayerTest : public RewardsJourney {
protected:
    void SetUp() override { StartAtHome(); }

    static VCDisplayer& Strip() { return *VCDisplayer::MainVCDisplayer(); }
    static int StripOrder() { return ScreenCanvas::Around(Strip().vcDisplaysRoot)->SortingOrder(); }
};

TEST_F(VCDisplayerTest, ShowsOneCounterAtATimeAndSlidesOnlyToChange)
{
    ASSERT_EQ(Strip().currentVCDisplayed(), Currency::GEMS);
    // Asking for the counter already shown gives a task that is finished at once, so callers may
    // ask without checking first.
    EXPECT_FALSE(Strip().ShowVC(Currency::GEMS, true).IsRunning());

    const auto change = Strip().ShowVC(Currency::EXTRA_ROLL, true);
    // The old counter slides out for one animDuration and the new one slides in during the next.
    // At 1.5 the first is gone and the second is halfway, which is why the task still runs and the
    // current currency has not changed.
    Wait(Strip().animDuration * 1.5);
    EXPECT_TRUE(change.IsRunning());
    EXPECT_EQ(Strip().currentVCDisplayed(), Currency::GEMS) << "until the new counter has slid in";
    EXPECT_FALSE(Sees("count-GEMS"));
    Finish(change);
    EXPECT_EQ(Strip().currentVCDisplayed(), Currency::EXTRA_ROLL);
    EXPECT_TRUE(Sees("count-EXTRA_ROLL"));

    Finish(Strip().ShowNone(true));
    EXPECT_FALSE(Strip().currentVCDisplayed());
    EXPECT_FALSE(Strip().ShowNone(true).IsRunning());
    // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): a currency that the strip lacks, on purpose
    EXPECT_THROW(Strip().UpdateVCDiff(static_cast<Currency>(0), 1), std::out_of_range);
}

TEST_F(VCDisplayerTest, TheStripFitsTheBarsBandWhereverItWas)
{
    Node* strip = Strip().node();
    // Height and position are put off on purpose, so that the alignment has to correct both.
    strip->setHeight(10);
    strip->setY(30);
    strip->SetAnchoredPosition({4, -12});
    Strip().AlignWithTopBar();
    Frames(1);

    // Strip and bar are compared in scene coordinates, as their local ones are relative to their
    // own parents.
    const QQuickItem* bar = UI::TopBarBase::instance()->node();
    const QRectF band = bar->mapRectToScene(bar->boundingRect());
    const QRectF fitted = strip->mapRectToScene(strip->boundingRect());
    EXPECT_DOUBLE_EQ(fitted.height(), band.height());
    EXPECT_DOUBLE_EQ(fitted.center().y(), band.center().y());
    EXPECT_EQ(strip->AnchoredPosition().x(), 4) << "Only the vertical position changes";
}

TEST_F(VCDisplayerTest, RisesAboveALoftierCanvasOnlyAndComesBackDown)
{
    const int own = StripOrder();
    // With an order of 10, a canvas at 35 lifts the strip to 36, while one at 7 would ask for 8
    // and so leaves it at 10.
    for (const int target : {own + 25, own - 3}) {
        ScreenCanvas canvas;
        canvas.SetSortingOrder(target);
        Strip().RegisterCanvasSorting(&canvas);
        EXPECT_EQ(StripOrder(), std::max(own, target + 1)) << target;
        // Unregistered while the canvas still exists, as it is destroyed at the end of this round.
        Strip().UnregisterCanvasSorting();
        Frames(1);
        EXPECT_EQ(StripOrder(), own);
    }
}

} // namespace
} // namespace Testing
