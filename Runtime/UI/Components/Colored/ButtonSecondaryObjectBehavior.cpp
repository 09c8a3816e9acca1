/*
 * Makes the plainly coloured tint known to templates; its logic is in the header.
 */
#include "Runtime/UI/Components/Colored/ButtonSecondaryObjectBehavior.h"

#include "Platform/Engine/TemplateType.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(ButtonSecondaryObjectBehavior);

} // namespace Vorlane::UI

#include "moc_ButtonSecondaryObjectBehavior.cpp"
