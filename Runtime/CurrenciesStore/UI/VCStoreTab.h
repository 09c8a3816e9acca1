#pragma once

#include "Platform/Widgets/Toggle.h"
#include "Runtime/AssetBundles/UI/ImageAB.h"
#include "Runtime/CurrenciesStore/VCStoreConfig.h"
#include "Runtime/Localization/LocalizedText.h"

namespace Vorlane::CurrenciesStore {

/// The tab of one currency.
class VCStoreTab : public Behaviour {
    Q_OBJECT

public:
    void Init(const IAP::UI::VCStoreCurrencyConfig& config);

    TEMPLATE_REF(Platform::Toggle, toggle)
    TEMPLATE_REF(Vorlane::ImageAB, icon)
    TEMPLATE_REF(Vorlane::LocalizedText, title)
    /// Shown while the tab is off.
    TEMPLATE_REF(Platform::Node, shade)
};

} // namespace Vorlane::CurrenciesStore
