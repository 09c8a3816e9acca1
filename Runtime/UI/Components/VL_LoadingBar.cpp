/*
 * Adds up the frame time in `piv` and places the mask and its image from it on each update.
 */
#include "Runtime/UI/Components/VL_LoadingBar.h"

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/TemplateType.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(VL_LoadingBar);

void VL_LoadingBar::OnUpdate()
{
    constexpr double barShare = 0.8895;
    piv += speed * Clock::DeltaTime();
    const QSizeF size(node()->width() * barShare, mask->height());
    // Goes from one bar width left of the centre to one right of it: a `piv` of 2.5 gives 0.5 - 1,
    // half a width to the left.
    const double shift = (std::fmod(piv, 2) - 1) * size.width();
    mask->setSize(size);
    mask->setX((node()->width() - size.width()) / 2 + shift);
    image->setSize(size);
    // Takes back the mask's own shift.
    image->setX(-shift);
}

} // namespace Vorlane::UI

#include "moc_VL_LoadingBar.cpp"
