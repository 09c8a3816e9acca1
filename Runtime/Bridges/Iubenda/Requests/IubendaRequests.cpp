/*
 * Turns the arguments of each Iubenda call into WebRequestOptions and sends nothing itself. The
 * two posts serialise a model into jsonData, while the three gets fill requestParameters through
 * one helper that drops what was not given.
 */
#include "Runtime/Bridges/Iubenda/Requests/IubendaRequests.h"

#include "Runtime/Bridges/Iubenda/IubendaSettings.h"

namespace Vorlane::Iubenda {
namespace {

Subject SubjectOf(const QString& userId)
{
    // The id doubles as the local part of the address, so the subject's mail follows from the user
    // id and the configured domain alone.
    return {.id = userId, .email = userId + '@' + IubendaSettings::instance().subjectMailDomain};
}

QVariant Limit(std::optional<int> limit)
{
    return limit ? QVariant(*limit) : QVariant();
}

WebRequestOptions QueryOfGiven(RequestParameters parameters)
{
    // An absent limit arrives as an invalid QVariant, whose text is empty, so it goes the same way
    // as an empty string. A limit of 0 has the text "0" and stays in the query.
    std::erase_if(parameters, [](const auto& parameter) { return parameter.second.toString().isEmpty(); });
    return {.requestParameters = std::move(parameters)};
}

} // namespace

WebRequestOptions PostConsentRequestOptions(const QString& userId, std::vector<LegalNotice> legalNotices,
                                            Preferences preferences)
{
    const Consent consent{
        .subject = SubjectOf(userId), .preferences = preferences, .legal_notices = std::move(legalNotices)};
    return {.jsonData = ToJson(consent)};
}

WebRequestOptions PostSubjectRequestOptions(const QString& userId)
{
    return {.jsonData = ToJson(SubjectOf(userId))};
}

WebRequestOptions GetLegalNoticeRequestOptions(const QString& policyIdentifier, std::optional<int> limit,
                                               const QString& language)
{
    return QueryOfGiven({{"identifier", policyIdentifier}, {"limit", Limit(limit)}, {"language", language}});
}

WebRequestOptions GetSubjectRequestOptions(const QString& userId)
{
    return QueryOfGiven({{"id", userId}});
}

WebRequestOptions GetConsentRequestOptions(const QString& userId, std::optional<int> limit)
{
    return QueryOfGiven({{"subject_id", userId}, {"limit", Limit(limit)}});
}

} // namespace Vorlane::Iubenda
