/*
 * Fills one card of the calendar with its gem amount and the colours of its status.
 * InitializeWithGems selects a virtual setup method, through which the last card paints its
 * additional graphics on top of the common look. OnCreated has to run before a card is painted, as
 * it records the icon colour that the claimed look restores.
 */
#include "Runtime/Rewards/UI/DailyRewardItem.h"

#include "Platform/Engine/TemplateType.h"

namespace Vorlane {

TEMPLATE_TYPE(DailyRewardItem);
TEMPLATE_TYPE(DailyRewardItemLast);

using enum VL_Color;
using enum VL_ColorVariant;

void DailyRewardItem::OnCreated()
{
    iconOriginalColor = icon->GetComponent<UI::VL_ColorComponent>()->ColorSetting().colorType;
}

void DailyRewardItem::InitializeWithGems(DailyRewardStatus status, const DayRewardConfig& config)
{
    // Only gems of the base reward are shown; a day without gems reads 0.
    gemCount->SetText(QString::number(config.BaseReward.AmountOf(Currencies::VirtualCurrencyType::GEMS)));
    rewardClaimedArea->SetActive(status == DailyRewardStatus::Claimed);
    // A future day is not painted at all, so it looks right only on a card that still has its
    // template's colours.
    if (status == DailyRewardStatus::Available) {
        SetupAvailableReward();
        shinyEffect->Play();
    } else if (status == DailyRewardStatus::Claimed) {
        SetupClaimedReward();
        shinyEffect->Stop();
    }
}

void DailyRewardItem::SetupClaimedReward()
{
    Paint(dayIndex, textBlack);
    Paint(background, ktrWhite, variant_80, VL_ColorShade::Darker);
    Paint(border, primary, variant_80, VL_ColorShade::Darker);
    Paint(icon, iconOriginalColor);
}

void DailyRewardItem::SetupAvailableReward()
{
    Paint(dayIndex, ktrWhite);
    Paint(background, secondary);
    Paint(border, secondary, variant_80, VL_ColorShade::Darker);
    Paint(icon, ktrWhite);
    Paint(rewardBackground, ktrWhite);
    Paint(gemCount, secondary);
}

void DailyRewardItem::Paint(Graphic* graphic, VL_Color color, VL_ColorVariant variant, VL_ColorShade shade)
{
    graphic->GetComponent<UI::VL_ColorComponent>()->Set(color, variant, shade);
}

void DailyRewardItemLast::SetupClaimedReward()
{
    // The base look goes first, since it paints the icon in its original colour and would undo the
    // one set here.
    DailyRewardItem::SetupClaimedReward();
    Paint(icon, primary);
    Paint(iconSecondaryLayout, primary, variant_60);
}

void DailyRewardItemLast::SetupAvailableReward()
{
    DailyRewardItem::SetupAvailableReward();
    Paint(iconSecondaryLayout, secondary, variant_60);
    if (gemCountIcone)
        Paint(gemCountIcone, secondary);
}

} // namespace Vorlane

#include "moc_DailyRewardItem.cpp"
