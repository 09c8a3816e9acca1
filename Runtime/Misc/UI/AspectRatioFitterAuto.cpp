/*
 * Sets the fitter's ratio anew on each update from the sprite now shown, so a swapped sprite is
 * followed.
 */
#include "Runtime/Misc/UI/AspectRatioFitterAuto.h"

#include "Platform/Engine/TemplateType.h"

namespace Vorlane {

TEMPLATE_TYPE(AspectRatioFitterAuto);

void AspectRatioFitterAuto::OnUpdate()
{
    const QSizeF natural = image ? image->ShownSprite().Size() : QSizeF();
    // An empty size keeps the last ratio and avoids a division by zero; 200 by 100 gives 2.
    if (!natural.isEmpty())
        SetAspectRatio(natural.width() / natural.height());
}

} // namespace Vorlane

#include "moc_AspectRatioFitterAuto.cpp"
