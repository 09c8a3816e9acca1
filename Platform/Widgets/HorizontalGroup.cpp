/*
 * Sets up the template type of a group that inherits its layout.
 */
#include "Platform/Widgets/HorizontalGroup.h"

#include "Platform/Engine/TemplateType.h"

namespace Platform {

TEMPLATE_TYPE(HorizontalGroup);

} // namespace Platform

#include "moc_HorizontalGroup.cpp"
