#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Platform/Widgets/Label.h"
#include "Runtime/Currencies/VirtualCurrencyType.h"

#include <QEasingCurve>

namespace Vorlane::Animations {

/// An amount of one currency: its icons burst out around the number, hover, and fly to a counter.
class VCRewardAnimationItem : public Behaviour {
    Q_OBJECT

public:
    /// How long the counter stays to show its new amount.
    static constexpr double restAfterFlight = 0.5;

    TEMPLATE_REF(Label, amountDisplay)
    /// The template's anchored position of each icon says which way it bursts.
    TEMPLATE_REFS(Node, currencyEntities)
    TEMPLATE_VALUE(double, revealDuration, 0.8)
    TEMPLATE_VALUE(double, revealSubDuration, 0.2)
    TEMPLATE_VALUE(double, moveToWalletDuration, 1)
    TEMPLATE_VALUE(QEasingCurve, revealEaseType, QEasingCurve::OutBack)
    TEMPLATE_VALUE(QEasingCurve, animEaseType, QEasingCurve::InBack)

    void Init(Currencies::VirtualCurrencyType type, int shownAmount);
    Task<> Reveal();
    Task<> AnimateReward(const QQuickItem* target);

    Currencies::VirtualCurrencyType vcType{};
    int amount = 0;
};

} // namespace Vorlane::Animations
