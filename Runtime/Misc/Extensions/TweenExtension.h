#pragma once

#include "Platform/Engine/Tween.h"
#include "Runtime/Namespaces.h"

namespace Platform {
class Graphic;
}

/// Tweens of colours, and a shake. Each is owned by the widget that it changes.
namespace Vorlane::TweenExtension {

/// Fades the colour of a label, not its children.
Tween TweenAlphaText(Graphic* text, double to, double time);
Tween TweenTextColor(Graphic* textMesh, const QColor& to, double time);
/// Fades the colour of a picture or panel, not its children.
Tween TweenAlpha(Graphic* image, double to, double time);
Tween TweenColor(Graphic* graphic, const QColor& to, double time);

/// Jolts the node `shakeFrequency` times a second, by up to `shakeMagnitude`, and leaves it where it was.
Tween TweenShake(Node* rect, double shakeMagnitude, double shakeFrequency, bool smooth, double duration);

/// Ends after the tween's completion calls. When the tween is cancelled, so is whoever awaits this.
inline Task<> Await(const Tween& tween)
{
    return tween.AsTask();
}

} // namespace Vorlane::TweenExtension
