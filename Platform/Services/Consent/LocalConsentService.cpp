/*
 * Answers the consent service's requests within the process, once `Serve` has registered `Answer`.
 * Posted records go into one `LocalStore` journal under their collection's name, and a GET reads
 * them back from there.
 */
#include "Platform/Services/Consent/LocalConsentService.h"

#include "Platform/Data/SecureRandom.h"
#include "Platform/Device/Http.h"
#include "Platform/Services/Local/LocalStore.h"

#include <QUrl>
#include <QUrlQuery>

namespace Platform::LocalConsentService {
namespace {

constexpr auto journal = "consent";

HttpResponse Json(const JsonTree& answer)
{
    return {.status = 200, .body = JsonText(answer).toUtf8()};
}

/// The newest first. This installation is the only subject.
JsonTree List(const QString& collection, int limit)
{
    auto records = JsonTree::array();
    for (const auto& [name, details] : LocalStore::Journal(journal)) {
        // The journal comes oldest first and holds both collections, so entries are picked by name
        // and put in front.
        if (name == collection)
            records.insert(records.begin(), details);
    }
    // A limit that is missing or not a number arrives as 0 and means no limit.
    if (limit > 0 && std::ssize(records) > limit)
        records.erase(records.begin() + limit, records.end());
    return records;
}

HttpResponse Answer(const HttpRequest& request)
{
    const auto key = request.headers.find("ApiKey");
    if (key == request.headers.end() || key->second.isEmpty())
        return {.status = 401};

    const QUrl url(request.url);
    const QString collection = url.fileName();
    // Comes before the check of the collection, so a GET for an unknown one gets an empty list,
    // not a 404.
    if (request.method == HttpMethod::Get)
        return Json(List(collection, QUrlQuery(url).queryItemValue("limit").toInt()));
    if (collection != "consent" && collection != "subjects")
        return {.status = 404};

    JsonTree record = ParseJson(QString::fromUtf8(request.body));
    // Looking up a missing id yields null as well, so both cases get a new one, and the answer
    // tells the sender which.
    if (record["id"].is_null())
        record["id"] = SecureRandom::NewGuid().toStdString();
    LocalStore::Record(journal, collection, record);
    return Json(record);
}

} // namespace

void Serve()
{
    Http::ServeLocal("consent", Answer);
}

} // namespace Platform::LocalConsentService
