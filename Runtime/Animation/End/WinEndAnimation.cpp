/*
 * Supplies the win banner's icon and message and schedules its entrances, with exits for the two
 * circles alone. The other elements stay in place until the banner is destroyed, yet their hide
 * times still count towards its duration.
 */
#include "Runtime/Animation/End/WinEndAnimation.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/Label.h"
#include "Runtime/AssetBundles/UI/ImageAB.h"

namespace Vorlane::Animations {

TEMPLATE_TYPE(WinEndAnimation);

std::vector<EndAnimationEntity*> WinEndAnimation::AnimationEntities() const
{
    return {title, logo, primaryCircularElement, secondaryCircularElement, customizationText};
}

void WinEndAnimation::SetAnimType(AnimType type)
{
    logo->GetComponentInChildren<ImageAB>()->Set(
        ABAddress::FromPath(type == AnimType::WinGame ? winGameIcon : winRoundIcon));
}

void WinEndAnimation::SetCustomMessage(const QString& customMessage, const QString& customMessageAdditional)
{
    customizationText->GetComponentInChildren<Label>()->SetText(
        FormatCustomMessage(customMessage, customMessageAdditional));
}

QString WinEndAnimation::FormatCustomMessage(const QString& customMessage, const QString& customMessageAdditional)
{
    // "Victory" and "+50" become "Victory", a line break and "<size=48>+50</size>". An empty
    // second text still leaves the line break and the empty tag.
    return Format("{0}\n<size=48>{1}</size>", customMessage, customMessageAdditional);
}

void WinEndAnimation::StartPlay()
{
    using enum AnimationType;
    AnimateEntity(title, {Scale});
    AnimateEntity(logo, {SwipeUp});
    AnimateEntity(primaryCircularElement, {Scale}, {Alpha});
    AnimateEntity(secondaryCircularElement, {Scale}, {Alpha});
    AnimateEntity(customizationText, {Scale});
}

} // namespace Vorlane::Animations

#include "moc_WinEndAnimation.cpp"
