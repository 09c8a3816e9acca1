/*
 * Fills one currency's tab from its config and keeps the shade opposite to the toggle: the shade
 * starts shown, and each later change of the toggle hides or shows it.
 */
#include "Runtime/CurrenciesStore/UI/VCStoreTab.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Misc/Utilities/VorlaneUtilities.h"

namespace Vorlane::CurrenciesStore {

TEMPLATE_TYPE(VCStoreTab);

void VCStoreTab::Init(const IAP::UI::VCStoreCurrencyConfig& config)
{
    node()->setObjectName("VCStoreTab_" + ToString(config.CurrencyType));
    // An invalid address leaves the icon as it was.
    if (!config.Thumbnail.IsInvalid())
        icon->Set(config.Thumbnail);
    title->Set(config.TitleKey);
    VorlaneUtilities::RefreshContentFitter(title->parentItem());
    shade->SetActive(true);
    toggle->ValueChanged.Subscribe(this, [this](bool on) { shade->SetActive(!on); });
}

} // namespace Vorlane::CurrenciesStore

#include "moc_VCStoreTab.cpp"
