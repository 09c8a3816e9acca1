#pragma once

#include "Platform/Data/TimeSpan.h"
#include "Runtime/AssetBundles/ABAddress.h"
#include "Runtime/Misc/VL_Color.h"
#include "Runtime/Namespaces.h"

namespace Vorlane::IAP::UI {

NAMED_ENUM(SubscriptionPeriod, None, P1W, P1M, P1Y);

/// The look of one pack. What it pays is in the product's payout, and its price comes from the store.
struct VCStorePackConfig {
    virtual ~VCStorePackConfig() = default;
    /// The member "Currency" chooses the class.
    static SubTypes ListSubTypes();

    /// Its key among the packs.
    QString ProductId;
    VL_Color MainColor = VL_Color::ktrWhite;
    VL_Color PriceButtonColor = VL_Color::ktrWhite;
    QString TitleKey;
    ABAddress Thumbnail;
    /// Anything but None makes a gem pack a subscription.
    UI::SubscriptionPeriod SubscriptionPeriod = UI::SubscriptionPeriod::None;

    void ListFields(auto& fields)
    {
        fields(FIELDS(MainColor, PriceButtonColor, TitleKey, Thumbnail));
        fields("SubscriptionPeriod", SubscriptionPeriod, FieldOption::EnumAsName);
    }
};

struct VCStoreGemPackConfig : VCStorePackConfig {
    /// Shown among the large packs.
    bool Highlight = false;
    VL_Color DiscountPanelColor = VL_Color::ktrWhite;
    /// In percent.
    int Discount = 0;

    void ListFields(auto& fields)
    {
        VCStorePackConfig::ListFields(fields);
        fields(FIELDS(Highlight, DiscountPanelColor, Discount));
    }
};

struct VCStoreExtraRollPackConfig : VCStorePackConfig {
    bool Category = false;
    VL_Color CategoryColor = VL_Color::ktrWhite;
    QString CategoryKey;
    bool GoodDealRibbon = false;
    QString GoodDealRibbonKey;
    VL_Color GoodDealRibbonColor = VL_Color::ktrWhite;
    VL_Color GoodDealRibbonTextColor = VL_Color::ktrWhite;
    /// In percent.
    int Bonus = 0;

    void ListFields(auto& fields)
    {
        VCStorePackConfig::ListFields(fields);
        fields(FIELDS(Category, CategoryColor, CategoryKey, GoodDealRibbon, GoodDealRibbonKey, GoodDealRibbonColor,
                      GoodDealRibbonTextColor, Bonus));
    }
};

/// An offer that, from the install on, is shown and hidden by turns.
struct VCStoreLimitedOfferPackConfig : VCStorePackConfig {
    /// Not chosen by a currency: `VCStoreLimitedOfferPackConfigConverter` decides, for this class and those below it.
    static SubTypes ListSubTypes();

    bool IsAvailable() const;
    /// Negative while the offer is hidden.
    TimeSpan GetRemainingDuration() const;
    double OfferCycleDurationHours() const
    {
        return static_cast<double>(OfferDurationHours) + OfferCooldownDurationHours;
    }

    int OfferDurationHours = 0;
    int OfferCooldownDurationHours = 0;

    void ListFields(auto& fields)
    {
        VCStorePackConfig::ListFields(fields);
        fields(FIELDS(OfferDurationHours, OfferCooldownDurationHours));
    }
};

struct VCStoreYatzyWelcomePackConfig : VCStoreLimitedOfferPackConfig {
    /// In percent.
    int Bonus = 0;

    void ListFields(auto& fields)
    {
        VCStoreLimitedOfferPackConfig::ListFields(fields);
        fields(FIELDS(Bonus));
    }
};

} // namespace Vorlane::IAP::UI
