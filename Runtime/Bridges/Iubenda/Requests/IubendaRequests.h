#pragma once

#include "Runtime/Bridges/Iubenda/Models/IubendaModels.h"
#include "Runtime/Bridges/Iubenda/Requests/IubendaHTTPRequest.h"

// The five requests, each with what it carries. An empty text or an absent limit is left out of the query.

namespace Vorlane::Iubenda {

using PostConsentRequest = IubendaHTTPRequestPost<PostConsentResult>;
WebRequestOptions PostConsentRequestOptions(const QString& userId, std::vector<LegalNotice> legalNotices,
                                            Preferences preferences);

using PostSubjectRequest = IubendaHTTPRequestPost<Subject>;
WebRequestOptions PostSubjectRequestOptions(const QString& userId);

using GetLegalNoticeRequest = IubendaHTTPRequestGet<std::vector<LegalNotice>>;
WebRequestOptions GetLegalNoticeRequestOptions(const QString& policyIdentifier, std::optional<int> limit,
                                               const QString& language);

using GetSubjectRequest = IubendaHTTPRequestGet<std::vector<GetSubject>>;
WebRequestOptions GetSubjectRequestOptions(const QString& userId);

using GetConsentRequest = IubendaHTTPRequestGet<std::vector<Consent>>;
WebRequestOptions GetConsentRequestOptions(const QString& userId, std::optional<int> limit);

} // namespace Vorlane::Iubenda
