#pragma once

#include "Platform/Services/Purchasing/Purchasing.h"
#include "Platform/Widgets/Button.h"
#include "Runtime/AssetBundles/UI/ImageAB.h"
#include "Runtime/CurrenciesStore/UI/AVCStorePage.h"
#include "Runtime/IAP/Payout.h"
#include "Runtime/Localization/LocalizedText.h"
#include "Runtime/UI/Components/Colored/VL_ColorImage.h"

namespace Vorlane::CurrenciesStore {

/// "3 days", "2 weeks", "1 month": the whole units by which that many days without ads are granted.
QString RemoveAdsDurationText(int days);

/// What all packs share, whatever their configuration. Derive from `VCStorePackBase`.
class VCStorePack : public Behaviour {
    Q_OBJECT

public:
    /// It is named "pack-<product id>".
    TEMPLATE_REF(Platform::Button, button)
    TEMPLATE_REFS(Vorlane::UI::VL_ColorImage, backgroundColors)
    TEMPLATE_REF(Vorlane::ImageAB, thumbnail)
    TEMPLATE_REF(Platform::Node, pricePanel)
    TEMPLATE_REF(Vorlane::UI::VL_ColorComponent, priceButtonColor)
    TEMPLATE_REF(Platform::Label, priceText)
    /// Takes the place of `pricePanel` when the pack is earned with a video. This and the rest are optional.
    TEMPLATE_REF(Platform::Node, videoPanel)
    TEMPLATE_REF(Vorlane::LocalizedText, titleText)
    TEMPLATE_REF(Platform::Node, removeAdsPanel)
    TEMPLATE_REF(Platform::Node, tempRemoveAdsPanel)
    TEMPLATE_REF(Platform::Label, tempRemoveAdsDuration)

protected:
    using Product = std::optional<StoreProduct>;

    virtual const IAP::UI::VCStorePackConfig& PackConfig() const = 0;
    void Build(AVCStorePage* page, const Product& product, const IAP::Payout& payout, PurchaseAction action);

    // The steps of `Build`, in their order
    virtual void SetupBackgrounds();
    virtual void SetupTitle();
    virtual void SetupThumbnail();
    virtual void SetupPayout(const IAP::Payout& /*payout*/) {}
    virtual void SetupRemoveAds(const IAP::Payout& payout);
    virtual void SetupPrice(const Product& product);
    /// What else the kind of pack shows.
    virtual void SetupBadges(const Product& /*product*/) {}

    virtual void OnProductPurchased();
    /// Shrinks the pack away.
    void Remove();
    void OnDestroyed() override;

    /// Empty for a pack that cannot be bought.
    PurchaseAction purchaseAction;

private:
    void Purchase();
    void OnPurchaseCompleted(const QString& productId);

    Ref<AVCStorePage> parentPage;
};

/// One tile of a store page, which removes itself once its product can no longer be bought.
template <std::derived_from<IAP::UI::VCStorePackConfig> T>
class VCStorePackBase : public VCStorePack {
public:
    /// Once, right after the pack is instantiated.
    void Setup(AVCStorePage* page, const T& packConfig, const Product& product, const IAP::Payout& payout,
               PurchaseAction action)
    {
        config = packConfig;
        Build(page, product, payout, std::move(action));
    }

protected:
    const IAP::UI::VCStorePackConfig& PackConfig() const final { return config; }

    T config;
};

} // namespace Vorlane::CurrenciesStore
