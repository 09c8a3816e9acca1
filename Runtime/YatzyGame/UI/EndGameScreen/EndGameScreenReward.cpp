/*
 * Shows a reward's icon and its amount, and counts the amount up on request. All changes of the
 * number go through ShowAmount, which keeps currentAmount equal to the label.
 */
#include "Runtime/YatzyGame/UI/EndGameScreen/EndGameScreenReward.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Widgets/Label.h"
#include "Runtime/AssetBundles/UI/ImageAB.h"

#include <QtMath>

namespace Yatzy::UI {

void EndGameScreenReward::Init(const ABAddress& icon, int amount)
{
    rewardIcon->Set(icon);
    ShowAmount(amount);
}

// From 10 with an addition of 5 the label runs from +10 to +15, fast at first and slower towards
// the end. The next increase then starts from 15.
Task<> EndGameScreenReward::IncreaseAmount(int addition, double duration)
{
    return Tween::Value(this, currentAmount, currentAmount + addition, duration)
        .Ease(Ease::OutExpo)
        .OnUpdate([this](double amount) { ShowAmount(qCeil(amount)); })
        .AsTask();
}

void EndGameScreenReward::ShowAmount(int amount)
{
    currentAmount = amount;
    rewardAmount->SetText('+' + QString::number(amount));
}

TEMPLATE_TYPE(EndGameScreenReward);

} // namespace Yatzy::UI

#include "moc_EndGameScreenReward.cpp"
