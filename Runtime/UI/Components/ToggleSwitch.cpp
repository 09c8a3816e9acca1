/*
 * Draws a switch from the state of its toggle. `LookOf` turns that state into two colours and a
 * thumb position, which `OnStart` applies at once and `Animate` approaches with tweens. Both
 * cancel the tweens in `animations` first.
 */
#include "Runtime/UI/Components/ToggleSwitch.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Misc/ColorPalette.h"
#include "Runtime/Misc/Extensions/TweenExtension.h"

namespace Vorlane::UI {

namespace {

// The thumb's distance from 0 on either side, so its whole way is twice this.
constexpr double thumbReach = 10;
// The share of the slide's duration that the colours wait before they start.
constexpr double colorLag = 0.25;

struct Look {
    QColor track;
    QColor thumb;
    double thumbX;
};

Look LookOf(bool isOn)
{
    using enum VL_Color;
    const ColorPalette& colors = ColorPalette::instance();
    if (isOn)
        return {colors.GetColor({primary, VL_ColorVariant::variant_60}), colors.GetColor(primary), thumbReach};
    return {colors.GetColor({ktrGrey, VL_ColorVariant::variant_80}), colors.GetColor(ktrWhite), -thumbReach};
}

} // namespace

TEMPLATE_TYPE(ToggleSwitch);

void ToggleSwitch::OnCreated()
{
    connect(referenceComponent(), &Toggle::isOnChanged, this, &ToggleSwitch::Animate);
}

void ToggleSwitch::OnStart()
{
    // A value that was loaded before the first frame is not a change to watch.
    std::ranges::for_each(animations, &Tween::Cancel);
    const Look look = LookOf(referenceComponent()->IsOn());
    switchTrack->SetColor(look.track);
    thumbImg->SetColor(look.thumb);
    // The look decides x alone, and y stays as it was.
    thumbParent->SetAnchoredPosition({look.thumbX, thumbParent->AnchoredPosition().y()});
}

void ToggleSwitch::Animate()
{
    const Look look = LookOf(referenceComponent()->IsOn());
    // The time shrinks with the way that is left, so a switch turned back midway does not slow
    // down. With a thumb at 5 that heads for -10 and an `animationDuration` of 0.2, it is 0.2 * 15
    // / 20 = 0.15 seconds.
    const double duration =
        animationDuration * std::abs(look.thumbX - thumbParent->AnchoredPosition().x()) / (2 * thumbReach);
    // Tweens left running would go on pulling the same parts towards the previous look.
    std::ranges::for_each(animations, &Tween::Cancel);
    animations = {
        TweenExtension::TweenColor(switchTrack, look.track, duration).Delay(duration * colorLag),
        TweenExtension::TweenColor(thumbImg, look.thumb, duration).Delay(duration * colorLag),
        Tween::MoveX(thumbParent, look.thumbX, duration),
    };
}

} // namespace Vorlane::UI

#include "moc_ToggleSwitch.cpp"
