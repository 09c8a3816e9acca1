/*
 * Runs a result banner from setup to its own destruction, and turns timeline intervals into
 * delayed tweens. Init fills in the texts and lets the subclass adapt to the result, after which
 * Play fades the background in, calls the subclass's StartPlay and waits for the timeline or a
 * tap. Subclasses describe their motion through AnimateEntity and During, which only schedule
 * tweens and return at once. What Play waits for is therefore Duration, not the tweens themselves.
 */
#include "Runtime/Animation/End/BaseEndAnimation.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Localization/LocalizationKeys.h"
#include "Runtime/Localization/LocalizedText.h"

namespace Vorlane::Animations {

TEMPLATE_TYPE(EndAnimationEntity);

namespace {

Tween TweenLabelAlpha(Node* target, double from, double to, double seconds)
{
    // Only the label found below the target fades; the target's own opacity stays as it is.
    auto* label = target->GetComponentInChildren<Label>();
    return Tween::Value(label, from, to, seconds).OnUpdate([label](double alpha) { label->setOpacity(alpha); });
}

Tween TweenToGrey(Node* target, double seconds)
{
    auto* graphic = target->GetComponentInChildren<Graphic>();
    // The starting colour is read when the tween is set up, not when its delay has passed.
    return Tween::Color(graphic, graphic->Color(), QColor::fromRgbF(0.5F, 0.5F, 0.5F), seconds,
                        [graphic](QColor color) { graphic->SetColor(color); });
}

} // namespace

BaseEndAnimation& BaseEndAnimation::Init(AnimType type, const QString& customMessage,
                                         const QString& customMessageAdditional)
{
    SetCustomMessage(customMessage, customMessageAdditional);
    title->GetComponentInChildren<LocalizedText>()->Set(GetTitleLocalizationKey(type));
    SetAnimType(type);
    return *this;
}

LocalizationKeyGroup BaseEndAnimation::GetTitleLocalizationKey(AnimType type)
{
    switch (type) {
    case AnimType::WinGame: return VL_Localization_Key::VL_EndAnimation_GameWon_Title;
    case AnimType::LoseRound: return VL_Localization_Key::VL_EndAnimation_RoundLost_Title;
    case AnimType::LoseGame: return VL_Localization_Key::VL_EndAnimation_GameLost_Title;
    // A won round, and any type without a case of its own, gets this title.
    default: return VL_Localization_Key::VL_EndAnimation_RoundWon_Title;
    }
}

double BaseEndAnimation::Duration() const
{
    double end = 0;
    // Exit times count even for an element that has no exit tween, so hideTimes also says how long
    // such an element holds the banner open. With exits ending at 2.5 and 3 seconds the result is
    // 3; with no elements it is 0.
    for (const EndAnimationEntity* entity : AnimationEntities())
        end = std::max(end, entity->hideTimes.y());
    return end;
}

Task<> BaseEndAnimation::Play()
{
    // Subscribing before the fade lets a tap during the fade-in count: it sets SkipRequested,
    // which then cuts the wait below short.
    background->Clicked.Subscribe(this, &BaseEndAnimation::OnPointerClick);
    background->setOpacity(0);
    co_await Tween::Alpha(background, 1, BackgroundFadeDuration);
    StartPlay();
    co_await WhenAny(WaitSeconds(Duration()), WaitUntil([this] { return SkipRequested; }));
    co_await Tween::Alpha(background, 0, BackgroundFadeDuration);
    // This has to stay the last step, since it destroys the node that the banner belongs to.
    AutoDestroy(0);
}

void BaseEndAnimation::AutoDestroy(double delay)
{
    if (delay <= 0)
        return Destroy(node());
    Tween::DelayedCall(this, delay, [this] { Destroy(node()); });
}

void BaseEndAnimation::AnimateEntity(EndAnimationEntity* entity, AnimationTypes inTweens, AnimationTypes outTweens)
{
    for (const AnimationType type : inTweens)
        During(entity->showTimes, std::bind_front(&StartTween, entity, type, true));
    for (const AnimationType type : outTweens)
        During(entity->hideTimes, std::bind_front(&StartTween, entity, type, false));
}

Tween BaseEndAnimation::During(QPointF interval, const std::function<Tween(double)>& tween)
{
    // An interval from 1 to 1.5 gives a tween of 0.5 seconds with a delay of 1.2.
    return tween(interval.y() - interval.x()).Delay(interval.x() + BackgroundFadeDuration);
}

Tween BaseEndAnimation::StartTween(EndAnimationEntity* entity, AnimationType type, bool entering, double seconds)
{
    const double presence = entering ? 1 : 0;
    // On entry this is the zero offset, so both swipes move to the element's anchored place. On
    // exit under a parent 800 high, SwipeUp goes to 800 and SwipeDown to -800.
    const QPointF offScreen(0, entering ? 0 : entity->parentItem()->height());
    switch (type) {
    case AnimationType::SwipeUp: return Tween::Move(entity, offScreen, seconds);
    case AnimationType::SwipeDown: return Tween::Move(entity, -offScreen, seconds);
    case AnimationType::Alpha: return Tween::Alpha(entity, presence, seconds);
    // Text fades get an explicit start, 0 to 1 on entry and 1 to 0 on exit. The moves, scales and
    // plain fades are given only an end, so their start is the element's own state.
    case AnimationType::AlphaText: return TweenLabelAlpha(entity, 1 - presence, presence, seconds);
    case AnimationType::Scale: return Tween::Scale(entity, presence, seconds).Ease(Ease::OutQuart);
    // Greying has no reverse: it does the same on entry and on exit.
    case AnimationType::GreyColor: return TweenToGrey(entity, seconds);
    }
    return {};
}

} // namespace Vorlane::Animations

#include "moc_BaseEndAnimation.cpp"
#include "moc_EndAnimationEntity.cpp"
