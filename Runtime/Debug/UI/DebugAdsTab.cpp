/*
 * Connects one button to the mediation service, which is looked up at the click and not when the
 * tab is created.
 */
#include "Runtime/Debug/UI/DebugAdsTab.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Services/Ads/AdMediation.h"
#include "Platform/Services/Services.h"

namespace Vorlane {

TEMPLATE_TYPE(DebugAdsTab);

void DebugAdsTab::OnCreated()
{
    buttonShowMediationDebbuger->Clicked.Subscribe(this, [] { Services::Get<AdMediation>().ShowDebugger(); });
}

} // namespace Vorlane

#include "moc_DebugAdsTab.cpp"
