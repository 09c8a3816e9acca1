/*
 * Applies TEMPLATE_TYPE to CustomizationRow, whose references are declared in the header.
 */
#include "Runtime/Customization/UI/CustomizationRow.h"

#include "Platform/Engine/TemplateType.h"

namespace Vorlane::Customization::UI {

TEMPLATE_TYPE(CustomizationRow);

} // namespace Vorlane::Customization::UI

#include "moc_CustomizationRow.cpp"
