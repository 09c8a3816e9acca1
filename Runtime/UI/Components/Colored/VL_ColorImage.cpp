/*
 * Makes the palette colouring of pictures known to templates.
 */
#include "Runtime/UI/Components/Colored/VL_ColorImage.h"

#include "Platform/Engine/TemplateType.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(VL_ColorImage);

} // namespace Vorlane::UI

#include "moc_VL_ColorImage.cpp"
