#include "Runtime/UI/Components/VL_Card.h"

#include "Platform/Engine/TemplateType.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(VL_Card);

void VL_Card::OnCreated()
{
    if (btnExpand)
        btnExpand->Clicked.Subscribe(this, &VL_Card::OnExpandClicked);
}

void VL_Card::Init(const VL_CardItem& cardRule)
{
    title->Set(cardRule.titleKey);
    img->SetActive(!cardRule.imgAddress.objectName.isEmpty());
    if (img->IsActive())
        img->Set(cardRule.imgAddress);
    textIntroKey = cardRule.textIntroKey;
    textFullKey = cardRule.textFullKey;
    UpdateView2();
}

void VL_Card::OnExpandClicked()
{
    expanded = !expanded;
    if (OnBeforeExpandToggledAction)
        OnBeforeExpandToggledAction();
    if (btnExpandArrow)
        btnExpandArrow->setRotation(expanded ? 180 : 0);
    UpdateView2();
    if (OnAfterExpandToggledAction)
        OnAfterExpandToggledAction();
}

} // namespace Vorlane::UI

#include "moc_VL_Card.cpp"
