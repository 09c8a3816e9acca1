/*
 * Ties a tab to its sheet and position; OnAwake must run before Activate, which uses the sheet's
 * pointer.
 */
#include "Runtime/Debug/UI/OverlayTab.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Debug/UI/OverlayTabbedSheetTemplate.h"

namespace Vorlane {

TEMPLATE_TYPE(OverlayTab);

void OverlayTab::OnAwake(OverlayTabbedSheetTemplate* sheet, int index)
{
    overlayTabbedSheet = sheet;
    indexOnParent = index;
}

void OverlayTab::Activate() const
{
    overlayTabbedSheet->ActivateTab(indexOnParent);
}

} // namespace Vorlane

#include "moc_OverlayTab.cpp"
