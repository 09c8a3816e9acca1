/*
 * Holds the `TEMPLATE_TYPE` line of the text drawer, whose methods are inline.
 */
#include "Runtime/UI/Components/Options/GameOptionDrawerText.h"

#include "Platform/Engine/TemplateType.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(GameOptionDrawerText);

} // namespace Vorlane::UI

#include "moc_GameOptionDrawerText.cpp"
