#pragma once

#include "Runtime/BaseService.h"
#include "Runtime/Currencies/CurrenciesSettings.h"
#include "Runtime/Currencies/VirtualCurrency.h"

namespace Vorlane::UserDataHelpers {
class UserWallet;
}

namespace Vorlane::Currencies {

/// The one way to grant and spend currency. Gems are also counted in the statistics, and their spending is reported.
///
/// A currency is named by its type or its short code; an unknown one throws `std::out_of_range`. A negative amount
/// changes nothing. `sourceType` and `source` tell analytics what was bought.
class VirtualCurrenciesController : public BaseService<VirtualCurrenciesController> {
public:
    /// Carries the currency and the signed change of its balance. Raised before the wallet is saved.
    static inline Event<const VirtualCurrency&, int> VCAmountChanged;
    static void NotifyVCAmountChanged(const VirtualCurrency& currency, int diff)
    {
        VCAmountChanged.Raise(currency, diff);
    }

    static const CurrenciesSettings& settings();
    static UserDataHelpers::UserWallet& wallet();
    static VirtualCurrencyType DefaultCurrency() { return settings().DefaultCurrency; }

    static VirtualCurrency& GetCurrency(const QString& code);
    static VirtualCurrency& GetCurrency(VirtualCurrencyType type) { return GetCurrency(GetStringValue(type)); }

    static void AddVCAmount(const QString& code, int amount, VCReceiveReason reason);
    static void AddVCAmount(VirtualCurrencyType type, int amount, VCReceiveReason reason);
    static void AddGems(int amount, VCReceiveReason reason);

    /// These do not check the balance.
    static void RemoveVCAmount(const QString& code, const QString& sourceType, const QString& source, int amount);
    static void RemoveVCAmount(VirtualCurrencyType type, const QString& sourceType, const QString& source, int amount);
    static void RemoveGems(const QString& sourceType, const QString& source, int amount);

    /// Spends the amount when the player has it. The task is finished at once: it does not wait for the store.
    static Task<bool> RequestToSpendVC(QString code, QString sourceType, QString source, int amount,
                                       bool openStoreOnFailure);
    static Task<bool> RequestToSpendVC(VirtualCurrencyType type, const QString& sourceType, const QString& source,
                                       int amount, bool openStoreOnFailure);
    static Task<bool> RequestToSpendGems(const QString& sourceType, const QString& source, int amount,
                                         bool openStoreOnFailure);

    /// The payout multiplier of each currency: 1 at the start of a run, and never lowered.
    static const std::map<VirtualCurrencyType, float>& VCRatios() { return instance().ratios; }
    static void SetVCRatio(VirtualCurrencyType type, float ratio);

    // Shortcuts to the settings; `currency` is a type or a code.
    static std::vector<VirtualCurrencySettings> GetAllCurrencySettings() { return settings().GetAllCurrencySettings(); }
    static const VirtualCurrencySettings& GetCurrencySettings(const auto& currency)
    {
        return settings().GetCurrencySettings(currency);
    }
    static QString GetVCDisplayTemplate(const auto& currency) { return settings().GetVCDisplayTemplate(currency); }
    static QString GetVCStorePageTemplate(const auto& currency) { return settings().GetVCStorePageTemplate(currency); }
    static QString GetVCFreePopupTemplate(const auto& currency) { return settings().GetVCFreePopupTemplate(currency); }

private:
    static std::map<VirtualCurrencyType, float> NeutralRatios();

    std::map<VirtualCurrencyType, float> ratios = NeutralRatios();
};

} // namespace Vorlane::Currencies
