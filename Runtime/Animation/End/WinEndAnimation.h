#pragma once

#include "Runtime/Animation/End/BaseEndAnimation.h"

namespace Vorlane::Animations {

/// The banner of a won round or game: a prize rises in front of two circles of light.
class WinEndAnimation : public BaseEndAnimation {
    Q_OBJECT

public:
    TEMPLATE_REF(EndAnimationEntity, logo)
    /// Addresses, as "bundle/Object".
    TEMPLATE_VALUE(QString, winGameIcon)
    TEMPLATE_VALUE(QString, winRoundIcon)
    TEMPLATE_REF(EndAnimationEntity, primaryCircularElement)
    TEMPLATE_REF(EndAnimationEntity, secondaryCircularElement)
    TEMPLATE_REF(EndAnimationEntity, customizationText)

private:
    std::vector<EndAnimationEntity*> AnimationEntities() const override;
    void SetAnimType(AnimType type) override;
    void SetCustomMessage(const QString& customMessage, const QString& customMessageAdditional) override;
    /// The second text one line lower, and smaller.
    static QString FormatCustomMessage(const QString& customMessage, const QString& customMessageAdditional);
    void StartPlay() override;
};

} // namespace Vorlane::Animations
