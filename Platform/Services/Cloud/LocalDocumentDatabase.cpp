/*
 * Answers document requests from the table `documents` in `LocalStore`, after bringing the
 * collection in line with its published files. Reading, listing and writing all await `Reach`
 * first, which checks the connection and the sign-in and then calls `Publish`. A row holds two
 * texts: `fields` is the document as it stands now, and `published` is the file text it last took
 * over, or NULL if only clients wrote it. Comparing a file with `published` instead of `fields` is
 * what lets client writes survive until the file itself changes.
 */
#include "Platform/Services/Cloud/LocalDocumentDatabase.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Services/Cloud/Cloud.h"
#include "Platform/Services/Cloud/LocalRequest.h"
#include "Platform/Services/Local/LocalStore.h"

namespace Platform {
namespace {

/// It decides who counts as a developer, so only the server may change it.
constexpr auto serverOnlyCollection = "dev";

/// A server would have refused to store the documents that are too large, so they are left out.
std::map<QString, QString> ReadDocumentFiles(const Folder& collection)
{
    const QString suffix = ".json";
    std::map<QString, QString> textsById;
    for (const QString& name : collection.Files()) {
        if (!name.endsWith(suffix) || !Folder::IsPlainName(name))
            continue;
        try {
            const QString text = collection.ReadText(name, DocumentDatabase::maxDocumentSize);
            // The id is the name without its suffix: "alice.json" becomes "alice". Printing the
            // parsed tree anew drops the file's own layout, so that a change of whitespace alone
            // does not count as an edit in `Publish`.
            textsById[name.chopped(suffix.size())] = JsonText(ParseObject(text, name));
        } catch (const DamagedFile& unread) {
            Log::Warning(Format("The document is not published: {0}", QString::fromUtf8(unread.what())));
        }
    }
    return textsById;
}

} // namespace

LocalDocumentDatabase::LocalDocumentDatabase(const CloudProject& owner, QString ownerId, Folder publishedDocuments)
    : project(owner), projectId(std::move(ownerId)), published(std::move(publishedDocuments))
{
}

Task<DocumentSnapshot> LocalDocumentDatabase::Read(DocumentReference document)
{
    co_await Reach(document.CollectionPath(), Fault::DocumentRead);
    // The text is empty when there is no such document.
    co_return DocumentSnapshot{document, StoredJson(document)};
}

Task<std::vector<DocumentSnapshot>> LocalDocumentDatabase::List(CollectionReference collection,
                                                                std::optional<FieldFilter> filter)
{
    co_await Reach(collection.Path(), Fault::DocumentRead);
    std::vector<DocumentSnapshot> documents;
    for (const auto& row : LocalStore::Database().Execute(
             "SELECT id, fields FROM documents WHERE project = ? AND collection = ? ORDER BY id",
             {projectId, collection.Path()})) {
        // Parsed values are compared, not texts, so a filter for `1.0` finds a stored `1`. A
        // document without the field yields null here and matches a filter for `null`.
        if (!filter || ParseJson(row[1])[filter->field.toStdString()] == ParseJson(filter->valueJson))
            documents.push_back({collection.Document(row[0]), row[1]});
    }
    co_return documents;
}

Task<> LocalDocumentDatabase::Write(DocumentReference document, QString json, WriteMode mode)
{
    co_await Reach(document.CollectionPath(), Fault::DocumentWrite);
    // The first part of the path decides: "dev" and "dev/x/notes" are refused, "devices" is not.
    if (document.CollectionPath().section('/', 0, 0) == serverOnlyCollection)
        throw CloudError(CloudError::Code::PermissionDenied, "Clients may not write to " + document.CollectionPath());
    // Used twice: on the incoming text before it is parsed, and on the bytes of the result, since
    // a small change can push a stored document over the limit.
    const auto refuseAbove = [&](qsizetype size) {
        if (size > maxDocumentSize)
            throw CloudError(CloudError::Code::InvalidArgument,
                             Format("The document {0} would be larger than any document may be", document.Id()));
    };
    refuseAbove(json.size()); // UTF-8 takes no fewer bytes than there are characters.
    const JsonTree fields = ParseObject(json, document.Id());

    // Empty for `Replace`, and for a document that does not exist. `Update` refuses the latter,
    // while `Merge` goes on from an empty object and creates it.
    const QString kept = mode == WriteMode::Replace ? QString() : StoredJson(document);
    if (mode == WriteMode::Update && kept.isEmpty())
        throw CloudError(CloudError::Code::NotFound, "There is no document " + document.Id() + " to update");
    JsonTree stored = kept.isEmpty() ? JsonTree::object() : ParseJson(kept);
    // With {"a":{"x":1},"b":2} stored and {"a":{"y":3}} written, `Replace` leaves {"a":{"y":3}},
    // `Update` gives {"a":{"y":3},"b":2}, and `Merge` gives {"a":{"x":1,"y":3},"b":2}.
    stored.update(fields, mode == WriteMode::Merge);
    const QString text = JsonText(stored);
    refuseAbove(text.toUtf8().size());
    // A new row gets NULL as `published`, which keeps `Publish` from deleting it for want of a
    // file. An existing row keeps its `published` text, so an unchanged file does not overwrite
    // this write.
    LocalStore::Database().Execute("INSERT INTO documents VALUES (?1, ?2, ?3, ?4, NULL) "
                                   "ON CONFLICT DO UPDATE SET fields = ?4",
                                   {projectId, document.CollectionPath(), document.Id(), text});
}

// The path is taken by value because it is used after the suspension. Being offline is reported
// before a missing sign-in.
Task<> LocalDocumentDatabase::Reach(QString collectionPath, Fault fault)
{
    co_await NextFrame();
    RequireLocalCloud(fault);
    if (!project.IsSignedIn())
        throw CloudError(CloudError::Code::Unauthenticated, "The database answers signed-in users only");
    Publish(collectionPath);
}

void LocalDocumentDatabase::Publish(const QString& collectionPath)
{
    SqliteDatabase& database = LocalStore::Database();
    const std::map<QString, QString> files = ReadDocumentFiles(published.Subfolder(collectionPath));
    for (const auto& [id, text] : files) {
        // `IS NOT` also holds for NULL, so a file takes over a document that only clients wrote.
        // If file text A is published and a client writes B, B stays while the file is A; once the
        // file becomes C, both columns become C and B is gone.
        database.Execute("INSERT INTO documents VALUES (?1, ?2, ?3, ?4, ?4) "
                         "ON CONFLICT DO UPDATE SET fields = ?4, published = ?4 WHERE published IS NOT ?4",
                         {projectId, collectionPath, id, text});
    }
    for (const auto& row :
         database.Execute("SELECT id FROM documents WHERE project = ? AND collection = ? AND published NOT NULL",
                          {projectId, collectionPath})) {
        // A document that came from a file goes when the file does, along with what clients
        // changed in it. Files that `ReadDocumentFiles` left out count as gone too.
        if (!files.contains(row[0])) {
            database.Execute("DELETE FROM documents WHERE project = ? AND collection = ? AND id = ?",
                             {projectId, collectionPath, row[0]});
        }
    }
}

QString LocalDocumentDatabase::StoredJson(const DocumentReference& document) const
{
    const auto rows =
        LocalStore::Database().Execute("SELECT fields FROM documents WHERE project = ? AND collection = ? AND id = ?",
                                       {projectId, document.CollectionPath(), document.Id()});
    // An empty text can only mean that there is no row, since stored texts are JSON objects, at
    // least "{}".
    return rows.empty() ? QString() : rows.front().front();
}

} // namespace Platform
