/*
 * Applies TEMPLATE_TYPE to VerticalGroup and compiles in its moc-generated code.
 */
#include "Platform/Widgets/VerticalGroup.h"

#include "Platform/Engine/TemplateType.h"

namespace Platform {

TEMPLATE_TYPE(VerticalGroup);

} // namespace Platform

#include "moc_VerticalGroup.cpp"
