#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Platform/Widgets/Label.h"
#include "Runtime/AssetBundles/UI/ImageAB.h"

namespace Vorlane {

/// One currency of a reward row: its icon and "+N".
class GenericRewardDisplayItem : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(ImageAB, rewardIcon)
    TEMPLATE_REF(Label, rewardAmount)

    void Init(const ABAddress& icon, int amount);
    Task<> IncreaseAmount(int addition, double duration);

private:
    void ShowAmount(int amount);

    int currentAmount = 0;
};

} // namespace Vorlane
