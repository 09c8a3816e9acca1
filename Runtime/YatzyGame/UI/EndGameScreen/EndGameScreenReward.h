#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Runtime/AssetBundles/ABAddress.h"
#include "Runtime/YatzyGame/UI/BoardTypes.h"

namespace Yatzy::UI {

/// An icon with an amount that can count up.
class EndGameScreenReward : public Behaviour {
    Q_OBJECT

public:
    void Init(const ABAddress& icon, int amount);
    Task<> IncreaseAmount(int addition, double duration);

private:
    TEMPLATE_REF(ImageAB, rewardIcon)
    TEMPLATE_REF(Label, rewardAmount)

    void ShowAmount(int amount);

    int currentAmount = 0;
};

} // namespace Yatzy::UI
