/*
 * Builds tweens for a graphic's colour and for a shake made of random jolts. The colour tweens
 * start from the colour at the time of the call; TweenAlpha writes just the alpha on each update,
 * so the other channels may change meanwhile. The shake counts its jolts with one tween and, when
 * smooth, glides to each with another.
 */
#include "Runtime/Misc/Extensions/TweenExtension.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/Random.h"
#include "Platform/Widgets/Graphic.h"

namespace Vorlane::TweenExtension {

namespace {

/// A point inside the unit sphere, seen from the front.
QPointF RandomJolt()
{
    // Draws again until the point falls inside the sphere; the third coordinate counts towards the
    // length and is then dropped.
    for (;;) {
        const QPointF point(Random::Range(-1.0, 1.0), Random::Range(-1.0, 1.0));
        if (std::hypot(point.x(), point.y(), Random::Range(-1.0, 1.0)) <= 1)
            return point;
    }
}

} // namespace

Tween TweenAlphaText(Graphic* text, double to, double time)
{
    QColor faded = text->Color();
    faded.setAlphaF(static_cast<float>(std::clamp(to, 0.0, 1.0)));
    return TweenColor(text, faded, time);
}

Tween TweenTextColor(Graphic* textMesh, const QColor& to, double time)
{
    return TweenColor(textMesh, to, time);
}

Tween TweenAlpha(Graphic* image, double to, double time)
{
    return Tween::Value(image, image->Color().alphaF(), to, time).OnUpdate([image](double alpha) {
        image->SetColorAlpha(alpha);
    });
}

Tween TweenColor(Graphic* graphic, const QColor& to, double time)
{
    return Tween::Color(graphic, graphic->Color(), to, time, [graphic](QColor color) { graphic->SetColor(color); });
}

Tween TweenShake(Node* rect, double shakeMagnitude, double shakeFrequency, bool smooth, double duration)
{
    const QPointF rest = rect->AnchoredPosition();
    // Both callbacks hold a copy of this lambda, so the glide is shared: the final return to rest
    // can then cancel the last jolt's movement.
    const auto moveTo = [=, glide = std::make_shared<Tween>()](QPointF target) {
        glide->Cancel();
        if (smooth && shakeFrequency > 0)
            *glide = Tween::Move(rect, target, 1 / shakeFrequency);
        else
            rect->SetAnchoredPosition(target);
    };
    return Tween::Value(rect, 0, RoundToInt(shakeFrequency * duration), duration)
        .OnUpdate([=, lastShake = 0](double shakes) mutable {
            // At 10 shakes a second for 0.5 seconds the value runs from 0 to 5; an update that
            // skips several whole numbers makes one jolt.
            if (RoundToInt(shakes) > lastShake) {
                lastShake = RoundToInt(shakes);
                moveTo(rest + RandomJolt() * shakeMagnitude);
            }
        })
        .OnComplete([=] { moveTo(rest); });
}

} // namespace Vorlane::TweenExtension
