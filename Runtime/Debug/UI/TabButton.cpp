#include "Runtime/Debug/UI/TabButton.h"

#include "Platform/Engine/TemplateType.h"

namespace Vorlane {

TEMPLATE_TYPE(TabButton);

void TabButton::Init(OverlayTab* associatedTab, ToggleGroup* toggleGroup, bool isDefault)
{
    txt->Set(associatedTab->titleKey);
    btn->setObjectName("tab-" + associatedTab->titleKey.section('_', -1));
    btn->SetGroup(toggleGroup);
    btn->SetIsOn(isDefault);
    btn->ValueChanged.Subscribe(associatedTab, [associatedTab](bool on) {
        if (on)
            associatedTab->Activate();
    });
}

} // namespace Vorlane

#include "moc_TabButton.cpp"
