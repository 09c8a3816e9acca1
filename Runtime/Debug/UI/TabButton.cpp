/*
 * Couples a toggle to its tab: Init wires them, and a later switch-on activates the tab, unless
 * the weakly held tab is gone.
 */
#include "Runtime/Debug/UI/TabButton.h"

#include "Platform/Engine/TemplateType.h"

namespace Vorlane {

TEMPLATE_TYPE(TabButton);

void TabButton::Init(OverlayTab* tab, ToggleGroup* toggleGroup, bool isDefault)
{
    associatedTab = tab;
    txt->Set(tab->titleKey);
    btn->setObjectName("tab-" + tab->titleKey.section('_', -1));
    btn->SetGroup(toggleGroup);
    btn->ValueChanged.Subscribe(this, &TabButton::OnToggleValueChanged);
    // Set last, so that a change this raises already finds the tab, group and subscription in
    // place.
    btn->SetIsOn(isDefault);
}

void TabButton::OnToggleValueChanged(bool active)
{
    if (active && associatedTab)
        associatedTab->Activate();
}

} // namespace Vorlane

#include "moc_TabButton.cpp"
