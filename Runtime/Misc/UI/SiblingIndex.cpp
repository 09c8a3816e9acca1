/*
 * Holds just the template macro; the node is moved inline, on creation.
 */
#include "Runtime/Misc/UI/SiblingIndex.h"

#include "Platform/Engine/TemplateType.h"

namespace Vorlane {

TEMPLATE_TYPE(SiblingIndex);

} // namespace Vorlane

#include "moc_SiblingIndex.cpp"
