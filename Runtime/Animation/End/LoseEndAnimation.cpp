/*
 * Supplies the loss banner's texts and schedules its motion: the title and two messages enter and
 * leave, while the decorations get tweens of their own.
 */
#include "Runtime/Animation/End/LoseEndAnimation.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/Label.h"

namespace Vorlane::Animations {

TEMPLATE_TYPE(LoseEndAnimation);

std::vector<EndAnimationEntity*> LoseEndAnimation::AnimationEntities() const
{
    // The decorations are left out, so the banner does not wait for one whose hide times end after
    // those of the texts.
    return {title, customizationText, customizationTextAdditional};
}

void LoseEndAnimation::SetCustomMessage(const QString& customMessage, const QString& customMessageAdditional)
{
    customizationText->GetComponentInChildren<Label>()->SetText(customMessage);
    customizationTextAdditional->GetComponentInChildren<Label>()->SetText(customMessageAdditional);
}

void LoseEndAnimation::StartPlay()
{
    using enum AnimationType;
    AnimateEntity(title, {Scale}, {Alpha, AlphaText});
    AnimateEntity(customizationText, {AlphaText}, {AlphaText});
    AnimateEntity(customizationTextAdditional, {AlphaText}, {AlphaText});
    for (EndAnimationEntity* item : items) {
        // Calling During directly gives access to the tween, so that its easing can be set here.
        During(item->showTimes, std::bind_front(&Tween::Scale, item, 1)).Ease(Ease::InQuad);
        During(item->hideTimes, std::bind_front(&Tween::Move, item, QPointF()));
    }
}

} // namespace Vorlane::Animations

#include "moc_LoseEndAnimation.cpp"
