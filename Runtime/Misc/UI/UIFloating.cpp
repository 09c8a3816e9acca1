/*
 * Offsets the target from the place it had on start by noise that is read at the scaled clock
 * time; while inactive, the target is put back there.
 */
#include "Runtime/Misc/UI/UIFloating.h"

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/TemplateType.h"

namespace Vorlane {

TEMPLATE_TYPE(UIFloating);

void UIFloating::OnStart()
{
    if (!target)
        target = node();
    startPos = target->AnchoredPosition();
}

void UIFloating::OnUpdate()
{
    const double phase = Clock::Time() * floatSpeed;
    // Maps 0 to 1 onto -1 to 1, so noise of 0.75 at a distance of 4 shifts by 2. Each axis reads
    // its own line of the noise, so that they drift apart.
    const QPointF drift(2 * Random::PerlinNoise(phase, 0) - 1, 2 * Random::PerlinNoise(0, phase) - 1);
    if (target)
        target->SetAnchoredPosition(active ? startPos + drift * floatDistance : startPos);
}

} // namespace Vorlane

#include "moc_UIFloating.cpp"
