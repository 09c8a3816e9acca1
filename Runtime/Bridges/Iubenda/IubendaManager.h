#pragma once

#include "Runtime/BaseService.h"
#include "Runtime/Bridges/Iubenda/Models/IubendaModels.h"

namespace Vorlane {

enum class GDPRCategory { CONSENT, SUBJECTS, LEGAL_NOTICES };

/// The client of the consent web service. Nothing is retried here.
class IubendaManager : public BaseService<IubendaManager> {
public:
    /// Receives none when the service's answer cannot be read.
    template <class T>
    using Callback = std::function<void(const std::optional<T>&)>;

    /// True when the service has taken the answer. It stamps the time itself.
    Task<bool> GiveConsent(Callback<Iubenda::PostConsentResult> onConsentGiven = nullptr);
    Task<bool> WithdrawConsent(Callback<Iubenda::PostConsentResult> onConsentWithdrawn = nullptr);
    Task<> RegisterUser();

    Task<> FetchLegalNotices();
    Task<> FetchUserPreferences();
    Task<> GetConsent(Callback<std::vector<Iubenda::Consent>> onConsentRetrieved);

    static QString GetRequestURL(GDPRCategory category);

    /// One for each identifier; empty until `FetchLegalNotices`.
    const std::vector<Iubenda::LegalNotice>& LatestLegalNotices() const { return latestLegalNotices; }
    const Iubenda::LegalNotice* FindLegalNotice(const QString& identifier) const;
    /// None until `FetchUserPreferences`.
    const std::optional<Iubenda::GetPreferences>& UserPreferences() const { return userPreferences; }

private:
    Task<> SetupInternal() override;
    Task<bool> PostConsent(bool acceptance, Callback<Iubenda::PostConsentResult> callback);
    void KeepLegalNotices(const std::optional<std::vector<Iubenda::LegalNotice>>& notices);

    QString id;
    std::vector<Iubenda::LegalNotice> latestLegalNotices;
    std::optional<Iubenda::GetPreferences> userPreferences;
};

} // namespace Vorlane
