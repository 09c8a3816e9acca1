#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Widgets/Blocker.h"
#include "Runtime/Animation/AnimType.h"
#include "Runtime/Animation/End/EndAnimationEntity.h"
#include "Runtime/Localization/LocalizationKeyGroup.h"

namespace Vorlane::Animations {

/// A full-screen banner that announces a result along a timeline. A tap ends it early.
class BaseEndAnimation : public Behaviour {
    Q_OBJECT

public:
    static constexpr double BackgroundFadeDuration = 0.2;

    TEMPLATE_REF(Blocker, background)
    TEMPLATE_REF(EndAnimationEntity, title)

    BaseEndAnimation& Init(AnimType type, const QString& customMessage, const QString& customMessageAdditional);
    /// Destroys the banner at its end.
    Task<> Play();

    /// Until the last exit ends.
    double Duration() const;
    double TotalDuration() const { return Duration() + 2 * BackgroundFadeDuration; }
    static LocalizationKeyGroup GetTitleLocalizationKey(AnimType type);

    /// A tap anywhere on the banner ends its wait early.
    virtual void OnPointerClick() { SkipRequested = true; }
    /// Destroys the banner once `delay` seconds have passed.
    void AutoDestroy(double delay);

protected:
    enum class AnimationType { SwipeUp, SwipeDown, Alpha, AlphaText, Scale, GreyColor };
    using AnimationTypes = std::initializer_list<AnimationType>;

    /// Those that count towards the duration.
    virtual std::vector<EndAnimationEntity*> AnimationEntities() const = 0;
    virtual void SetAnimType(AnimType /*type*/) {}
    virtual void SetCustomMessage(const QString& customMessage, const QString& customMessageAdditional) = 0;
    virtual void StartPlay() = 0;

    static void AnimateEntity(EndAnimationEntity* entity, AnimationTypes inTweens, AnimationTypes outTweens = {});
    /// Starts `tween`, which takes its length in seconds, over an interval of the timeline.
    static Tween During(QPointF interval, const std::function<Tween(double)>& tween);

private:
    static Tween StartTween(EndAnimationEntity* entity, AnimationType type, bool entering, double seconds);

    bool SkipRequested = false;
};

} // namespace Vorlane::Animations
