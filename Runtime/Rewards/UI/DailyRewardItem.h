#pragma once

#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Particles.h"
#include "Runtime/Rewards/DailyRewardsConfig.h"
#include "Runtime/UI/Components/Colored/VL_ColorComponent.h"

namespace Vorlane {

enum class DailyRewardStatus { Claimed, Available, Future };

/// One day of the calendar. Its template has the look of a day to come; each graphic carries a palette component.
class DailyRewardItem : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(Particles, shinyEffect)
    TEMPLATE_REF(Label, dayIndex)
    TEMPLATE_REF(Graphic, background)
    TEMPLATE_REF(Graphic, border)
    TEMPLATE_REF(Graphic, icon)
    TEMPLATE_REF(Graphic, rewardBackground)
    TEMPLATE_REF(Label, gemCount)
    TEMPLATE_REF(Node, rewardClaimedArea)

    void InitializeWithGems(DailyRewardStatus status, const DayRewardConfig& config);

protected:
    void OnCreated() override;
    virtual void SetupClaimedReward();
    virtual void SetupAvailableReward();

    static void Paint(Graphic* graphic, VL_Color color, VL_ColorVariant variant = VL_ColorVariant::variant_100,
                      VL_ColorShade shade = VL_ColorShade::Lighter);

private:
    VL_Color iconOriginalColor{};
};

/// The wide card of the last day.
class DailyRewardItemLast : public DailyRewardItem {
    Q_OBJECT

public:
    TEMPLATE_REF(Graphic, iconSecondaryLayout)
    /// Optional.
    TEMPLATE_REF(Graphic, gemCountIcone)

private:
    void SetupClaimedReward() override;
    void SetupAvailableReward() override;
};

} // namespace Vorlane
