/*
 * Talks to the consent web service for one user, whose id is read at setup. Each operation builds
 * a request from a category URL and options, sends it, and lets a callback take in the answer.
 * Legal notices and the user's preferences are kept in members for later queries, while consents
 * go only to the caller. Notices should be fetched before an answer is posted, because the post
 * carries those held at that moment.
 */
#include "Runtime/Bridges/Iubenda/IubendaManager.h"

#include "Runtime/Bridges/Iubenda/IubendaSettings.h"
#include "Runtime/Bridges/Iubenda/Requests/IubendaRequests.h"
#include "Runtime/Consent/LegalNoticeIdentifier.h"
#include "Runtime/VorlaneAdapter.h"

namespace Vorlane {

using namespace Iubenda;

namespace {

// Answers are posted one at a time, so one that hung would hold back all later ones.
constexpr double consentTimeout = 30;
// Stands for waiting without limit, so these requests end only when the transport gives a result.
constexpr double noTimeout = 0;

} // namespace

Task<> IubendaManager::SetupInternal()
{
    // Requests about the subject and its consents are built from this id, so setup has to come
    // before them.
    id = VorlaneAdapter::userKTRID();
    return Completed();
}

QString IubendaManager::GetRequestURL(GDPRCategory category)
{
    // Indexed by the enumerator's value, so the order must match `GDPRCategory`: `SUBJECTS` is 1
    // and gives "subjects". A new category without a path here makes `at()` throw.
    constexpr std::array paths{"consent", "subjects", "legal_notices"};
    return IubendaSettings::instance().domain + paths.at(static_cast<std::size_t>(category));
}

Task<bool> IubendaManager::GiveConsent(Callback<PostConsentResult> onConsentGiven)
{
    return PostConsent(true, std::move(onConsentGiven));
}

Task<bool> IubendaManager::WithdrawConsent(Callback<PostConsentResult> onConsentWithdrawn)
{
    return PostConsent(false, std::move(onConsentWithdrawn));
}

Task<bool> IubendaManager::PostConsent(bool acceptance, Callback<PostConsentResult> callback)
{
    const auto options = PostConsentRequestOptions(id, latestLegalNotices, Iubenda::Preferences::All(acceptance));
    return PostConsentRequest(GetRequestURL(GDPRCategory::CONSENT), options, std::move(callback))
        .SendAsync(consentTimeout);
}

Task<> IubendaManager::RegisterUser()
{
    const PostSubjectRequest request(GetRequestURL(GDPRCategory::SUBJECTS), PostSubjectRequestOptions(id));
    co_await request.SendAsync(noTimeout);
}

Task<> IubendaManager::FetchLegalNotices()
{
    for (const auto notice : EnumValues<LegalNoticeIdentifier>()) {
        const GetLegalNoticeRequest request(GetRequestURL(GDPRCategory::LEGAL_NOTICES),
                                            GetLegalNoticeRequestOptions(GetStringValue(notice), 1, "en"),
                                            std::bind_front(&IubendaManager::KeepLegalNotices, this));
        // Notices are fetched one after another and the outcome is not checked: if one request
        // fails, its earlier notice is kept and the loop goes on.
        co_await request.SendAsync(noTimeout);
    }
}

void IubendaManager::KeepLegalNotices(const std::optional<std::vector<LegalNotice>>& notices)
{
    for (const LegalNotice& notice : notices.value_or(std::vector<LegalNotice>())) {
        // Removing the old entry first keeps one notice per identifier. If version 1 of a notice
        // is held and version 2 arrives, only version 2 remains, at the end of the list.
        std::erase_if(latestLegalNotices, [&](const LegalNotice& old) { return old.identifier == notice.identifier; });
        latestLegalNotices.push_back(notice);
    }
}

const LegalNotice* IubendaManager::FindLegalNotice(const QString& identifier) const
{
    const auto found = std::ranges::find(latestLegalNotices, identifier, &LegalNotice::identifier);
    // Points into the list itself, so it must not be held across a fetch of the notices, which
    // erases and appends entries.
    return found != latestLegalNotices.end() ? &*found : nullptr;
}

Task<> IubendaManager::FetchUserPreferences()
{
    const auto keepPreferences = [this](const std::optional<std::vector<GetSubject>>& subjects) {
        // An unreadable or empty answer keeps the earlier preferences. Otherwise the first subject
        // counts, and one without preferences resets them to none.
        if (subjects && !subjects->empty())
            userPreferences = subjects->front().preferences;
    };
    const GetSubjectRequest request(GetRequestURL(GDPRCategory::SUBJECTS), GetSubjectRequestOptions(id),
                                    keepPreferences);
    co_await request.SendAsync(noTimeout);
}

Task<> IubendaManager::GetConsent(Callback<std::vector<Consent>> onConsentRetrieved)
{
    const GetConsentRequest request(GetRequestURL(GDPRCategory::CONSENT), GetConsentRequestOptions(id, 1),
                                    std::move(onConsentRetrieved));
    co_await request.SendAsync(noTimeout);
}

} // namespace Vorlane
