/*
 * Holds the `TEMPLATE_TYPE` line of the toggle drawer, whose methods are inline.
 */
#include "Runtime/UI/Components/Options/GameOptionDrawerBool.h"

#include "Platform/Engine/TemplateType.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(GameOptionDrawerBool);

} // namespace Vorlane::UI

#include "moc_GameOptionDrawerBool.cpp"
