#pragma once

#include "Runtime/BaseService.h"
#include "Runtime/Consent/LegalNoticeIdentifier.h"
#include "Runtime/Consent/LocalConsent.h"

namespace Vorlane {

/// The player's privacy consent, and the rules that say when it is needed: opt-in in Europe, opt-out in California,
/// no question elsewhere. A player who could not be located is asked.
class ConsentController : public BaseService<ConsentController> {
public:
    static constexpr int NOTICE_OUT_OF_DATE_TRESHOLD_DAY = 15;

    /// The player has given (true) or withdrawn (false) their consent, and that is saved.
    static inline Event<bool> ConsentChanged;

    static bool IsConsentRequired();
    /// True for a player who is not located, asked or not: see also `IsConsentRequired`.
    static bool HaveConsent();
    static bool IsCCPANoticeRequired();
    /// "CCPA", "GDPR" or "NONE".
    static QString ConsentPolicy();

    static bool GlobalConsent() { return instance().localConsent.general.value_or(false); }
    static bool EUConsent() { return GlobalConsent(); }
    static bool CCPAConsent() { return instance().localConsent.general.value_or(true); }
    static bool IsUserRegistered();
    static bool IsNetworkConnected();

    /// Both also tell the consent service; what it does not confirm is posted again at the next start.
    static void GiveConsent();
    static void WithdrawConsent();
    static void RegisterUser();
    /// Records consent without telling anybody.
    static void RegisterLocalLegalNotices();

    /// The link to the notice.
    static QString GetLegalNotice(LegalNoticeIdentifier identifier);
    static bool AreLegalNoticesVersionsValid();

private:
    Task<> SetupInternal() override;
    Task<> InitializeInternal() override;

    void LoadLocalConsent();
    void Save();
    void OnAnswered();
    void StartRemoteUpdate();
    Task<> UpdateRemoteAsync();
    Task<> RegisterUserAsync();

    LocalConsent localConsent;
    Task<> remoteUpdate;
};

} // namespace Vorlane
