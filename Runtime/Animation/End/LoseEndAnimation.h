#pragma once

#include "Runtime/Animation/End/BaseEndAnimation.h"

namespace Vorlane::Animations {

/// The banner of a lost round or game.
class LoseEndAnimation : public BaseEndAnimation {
    Q_OBJECT

public:
    TEMPLATE_REF(EndAnimationEntity, customizationText)
    TEMPLATE_REF(EndAnimationEntity, customizationTextAdditional)
    /// Decorations, which grow during their show times and drift to their places during their hide times.
    TEMPLATE_REFS(EndAnimationEntity, items)

private:
    std::vector<EndAnimationEntity*> AnimationEntities() const override;
    void SetCustomMessage(const QString& customMessage, const QString& customMessageAdditional) override;
    void StartPlay() override;
};

} // namespace Vorlane::Animations
