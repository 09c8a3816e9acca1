/*
 * Shows the progress towards the upper bonus, and celebrates when the bonus is reached.
 * UpdateScoreTile chooses between three cases: still open, just reached, and reached earlier.
 * Three members carry the state between updates: filling is the moving bar, celebration the
 * running animation, and bonusAnimAlreadyPlayed keeps the celebration and the experience from
 * coming twice. An undo can reopen the bonus at any time, so the steps that follow a wait check
 * the category again.
 */
#include "Runtime/YatzyGame/UI/ScoreTile/YTZ_ScoreTileBonus.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Panel.h"
#include "Runtime/PlayerProfile/PlayerProfileController.h"
#include "Runtime/YatzyGame/Category/YatzyBonusCategory.h"
#include "Runtime/YatzyGame/YatzyPlayer.h"

namespace Yatzy::UI {
namespace {

// A double, so that dividing the whole-number sum by it keeps the fraction.
constexpr double target = YatzyBonusCategory::standardTarget;
constexpr double fillSeconds = 0.7;
constexpr double swellScale = 1.2;
constexpr double swellSeconds = 8.0 / 30;

} // namespace

void YTZ_ScoreTileBonus::Setup(YatzyCombination& row, const YatzyPlayer& player, int categoryIndex)
{
    YTZ_ScoreTileAbstract::Setup(row, player, categoryIndex);
    bonusAnimAlreadyPlayed = winCategoryRef().IsSubmited();
}

void YTZ_ScoreTileBonus::Reset()
{
    constexpr int progressFontSize = 11;
    txtPoints->SetText({});
    txtPoints->SetFontSize(progressFontSize);
}

Task<> YTZ_ScoreTileBonus::UpdateScoreTile(SheetState)
{
    const int sum = associatedPlayer->BonusCategory(associatedCategoryIndex).sumOf6Categories();
    if (!winCategoryRef().IsSubmited()) {
        ShowProgress(sum);
    } else if (!std::exchange(bonusAnimAlreadyPlayed, true)) {
        // The bar first fills to the final sum. Setting the flag in the condition above also means
        // that a bonus undone and reached again is not granted experience a second time.
        ShowProgress(sum);
        celebration = AnimateBonusAchieved();
        co_await filling;
        if (associatedPlayer->isMainPlayer())
            co_await PlayerProfileController::GrantXP("Bonus35", true);
    } else if (!celebration.IsRunning()) {
        UpdateViewToSubmited();
    }
}

void YTZ_ScoreTileBonus::ShowProgress(int sum)
{
    txtPlus35->SetActive(false);
    detailedPoints->setOpacity(1);
    // After UpdateViewToSubmited the old sum is empty and equals no number, so the progress is
    // drawn again even for an unchanged sum.
    if (std::exchange(oldSumOfCategories, sum) == sum)
        return;

    // Read before Complete brings the running fill to its end, so the new fill goes on from the
    // level on display.
    const double from = tileFill->FillAmount();
    filling.Complete();
    // With a target of 63, a sum of 21 fills a third of the bar. A sum of 70 gives a share of
    // 1.11: the bar stops at 1 while the label counts on to 70.
    filling = Tween::Value(this, from, sum / target, fillSeconds).OnUpdate([this](double share) {
        tileFill->SetFillAmount(std::min(share, 1.0));
        txtPoints->SetText(QString::number(RoundToInt(share * target)));
    });
}

void YTZ_ScoreTileBonus::UpdateViewToSubmited()
{
    // An undo may have taken the bonus back in the middle of its celebration.
    if (!winCategoryRef().IsSubmited())
        return;
    // A fill still running would write its progress over the values set below.
    filling.Complete();
    oldSumOfCategories.reset();
    txtPlus35->SetActive(true);
    detailedPoints->setOpacity(0);
    tileFill->SetFillAmount(1);
    txtPoints->SetText('+' + QString::number(YatzyBonusCategory::pointsAwarded));
}

// Once the bar is full, the swelling and the outer shine run beside the inner one. With the
// default delays the inner shine waits 0.8 seconds and rises for 0.2, so the bonus text appears
// after about one second, when the shine is brightest.
Task<> YTZ_ScoreTileBonus::AnimateBonusAchieved()
{
    constexpr double settleSeconds = 1;
    constexpr double beatAlpha = 0.5;
    constexpr int beats = 2;
    constexpr double fadeSeconds = 0.2;

    co_await filling;
    Tween::Scale(tileParent, swellScale, swellSeconds).OnComplete([this] {
        Tween::Scale(tileParent, 1, settleSeconds);
    });
    AnimateOuterShine().Forget();

    shineInner->setOpacity(0);
    shineInner->SetActive(true);
    co_await Tween::Alpha(shineInner, 1, delay1).Delay(delay3);
    UpdateViewToSubmited();
    co_await Tween::Alpha(shineInner, beatAlpha, delay2).PingPong(beats);
    co_await Tween::Alpha(shineInner, 0, fadeSeconds);
    shineInner->SetActive(false);
    // If the bonus was undone and reached again meanwhile, the tile still shows progress, because
    // UpdateScoreTile leaves it alone during the celebration. This brings it up to date.
    UpdateViewToSubmited();
}

Task<> YTZ_ScoreTileBonus::AnimateOuterShine()
{
    constexpr double spreadScale = 1.3;
    constexpr double spreadSeconds = 0.5;
    constexpr double fadeSeconds = 1;

    shineOutter->setOpacity(0);
    // The spread ends at 1.3, so each run has to set its starting size.
    shineOutter->setScale(1);
    shineOutter->SetActive(true);
    Tween::Scale(shineOutter, swellScale, swellSeconds).OnComplete([this] {
        Tween::Scale(shineOutter, spreadScale, spreadSeconds);
    });
    // The shine brightens for about 0.53 seconds, twice the time of the first swelling, and is
    // still spreading when it begins to fade.
    co_await Tween::Alpha(shineOutter, 1, 2 * swellSeconds).Ease(Ease::InSine);
    co_await Tween::Alpha(shineOutter, 0, fadeSeconds);
    shineOutter->SetActive(false);
}

TEMPLATE_TYPE(YTZ_ScoreTileBonus);

} // namespace Yatzy::UI

#include "moc_YTZ_ScoreTileBonus.cpp"
