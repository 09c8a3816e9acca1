/*
 * Slides currency counters in and out of view, aiming for one at a time. Creation makes a counter
 * for each configured currency and parks it out of view. `ShowVC` and `ShowNone` write their goal
 * to `wanted` before they wait and look at it again after each slide, so a call that was overtaken
 * ends without touching `displayed`. Raising moves the counters' root to a canvas of its own,
 * which follows the strip in each late update until the root is handed back.
 */
#include "Runtime/Currencies/UI/VCDisplayer.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Common.h"
#include "Runtime/Currencies/UI/VCDisplayBase.h"
#include "Runtime/Currencies/VirtualCurrenciesController.h"

namespace Vorlane::Currencies::UI {

TEMPLATE_TYPE(VCDisplayer);

namespace {

// The x at which a shown counter rests; a hidden one rests at its own width.
constexpr double shownOffset = -10;

struct MainStrip {
    Ref<VCDisplayer> displayer;
};

} // namespace

VCDisplayer* VCDisplayer::MainVCDisplayer()
{
    return PerRun<MainStrip>().displayer;
}

void VCDisplayer::SetMainVCDisplayer(VCDisplayer* displayer)
{
    PerRun<MainStrip>().displayer = displayer;
}

void VCDisplayer::OnCreated()
{
    for (const VirtualCurrencySettings& currency : VirtualCurrenciesController::GetAllCurrencySettings()) {
        // The map entry has to exist first, because `AnimHide` looks the counter up with `at`.
        vcDisplays[currency.type] = Instantiate<VCDisplayBase>(
            VirtualCurrenciesController::GetVCDisplayTemplate(currency.Code), vcDisplaysRoot);
        AnimHide(currency.type, false).Forget();
    }
}

void VCDisplayer::OnStart()
{
    if (alignWithTopBar)
        AlignWithTopBar();
}

void VCDisplayer::OnLateUpdate()
{
    if (raisedCanvas)
        vcDisplaysRoot->setPosition(node()->mapToItem(raisedCanvas, {}));
}

void VCDisplayer::OnDestroyed()
{
    UnregisterCanvasSorting();
}

void VCDisplayer::AlignWithTopBar()
{
    const double height = Common::GetTopMenuHeightInPoints();
    if (height <= 0)
        return;
    // As high as the bar and hung from the top of its parent, the bar's band, so that the two share their middle.
    Node* strip = node();
    strip->setHeight(height);
    strip->setY(0);
    strip->SetAnchoredPosition({strip->AnchoredPosition().x(), 0});
}

Task<> VCDisplayer::ShowVC(VirtualCurrencyType type, bool animate)
{
    if (wanted == type)
        co_return;
    // Checked before `wanted` changes, so a currency without a counter leaves the strip as it was.
    if (!vcDisplays.contains(type))
        throw std::out_of_range("There is no counter for " + ToString(type).toStdString());
    // With gems wanted, a call for extra rolls hides the gems first. If gems are asked for again
    // during that slide, `wanted` is back to gems, and the first call skips both steps below.
    if (const auto previous = std::exchange(wanted, type))
        co_await AnimHide(*previous, animate);
    if (wanted == type)
        co_await AnimShow(type, animate);
    if (wanted == type)
        displayed = type;
}

Task<> VCDisplayer::ShowDefaultVC(bool animate)
{
    return ShowVC(VirtualCurrenciesController::DefaultCurrency(), animate);
}

Task<> VCDisplayer::ShowNone(bool animate)
{
    if (const auto previous = std::exchange(wanted, std::nullopt))
        co_await AnimHide(*previous, animate);
    // A `ShowVC` that came in during the slide has set `wanted` again, and `displayed` is then
    // left to that call.
    if (!wanted)
        displayed.reset();
}

Task<> VCDisplayer::AnimShow(VirtualCurrencyType type, bool animate)
{
    return Slide(vcDisplays.at(type)->node(), shownOffset, animShowTweenType, animate);
}

Task<> VCDisplayer::AnimHide(VirtualCurrencyType type, bool animate)
{
    Node* counter = vcDisplays.at(type)->node();
    // A counter 120 wide slides to x 120, just as far as it is wide.
    return Slide(counter, counter->width(), animHideTweenType, animate);
}

Task<> VCDisplayer::Slide(Node* counter, double x, QEasingCurve ease, bool animate)
{
    // An earlier slide still running would go on moving the counter, even away from a place set
    // without animation.
    Tween::CancelAll(counter);
    if (!animate) {
        counter->SetAnchoredPosition({x, 0});
        co_return;
    }
    Tween::Move(counter, {x, 0}, animDuration).Ease(ease);
    // Not the tween: a later slide may cancel that, and whoever waits here may have a reward to pay.
    co_await WaitSeconds(animDuration);
}

void VCDisplayer::UpdateVCDiff(VirtualCurrencyType type, int diff)
{
    vcDisplays.at(type)->UpdateVCDiff(diff);
}

void VCDisplayer::UpdateVCAmount(VirtualCurrencyType type, int amount)
{
    vcDisplays.at(type)->UpdateVCAmount(amount);
}

void VCDisplayer::RegisterCanvasSorting(const ScreenCanvas* target)
{
    const ScreenCanvas* current = ScreenCanvas::Around(vcDisplaysRoot);
    // One above the target, but never below the canvas now around the counters: 5 against a target
    // of 10 gives 11, 20 against 10 stays 20.
    const int order = std::max(current->SortingOrder(), target->SortingOrder() + 1);
    if (!raisedCanvas) {
        raisedCanvas = new ScreenCanvas;
        raisedCanvas->SetParent(nullptr);
        raisedCanvas->KeepAcrossScenes();
        raisedCanvas->SetScaleFactor(current->ScaleFactor());
        raisedCanvas->setEnabled(false);
        vcDisplaysRoot->setParentItem(raisedCanvas);
        // Places the root under its new parent now, not only at the next late update.
        OnLateUpdate();
    }
    raisedCanvas->SetSortingOrder(order);
}

void VCDisplayer::UnregisterCanvasSorting()
{
    // The root goes home before the canvas is destroyed, and clearing `raisedCanvas` stops the
    // late update from moving it.
    vcDisplaysRoot->setParentItem(node());
    vcDisplaysRoot->setPosition({});
    Destroy(std::exchange(raisedCanvas, nullptr));
}

void VCDisplayer::GiveBack()
{
    UnregisterCanvasSorting();
    ShowDefaultVC(true).Forget();
}

} // namespace Vorlane::Currencies::UI

#include "moc_VCDisplayer.cpp"
