#pragma once

#include "Platform/Device/Folder.h"
#include "Platform/Services/Cloud/DocumentDatabase.h"

#include <QObject>

namespace Platform {

class CloudProject;
enum class Fault;

/// Keeps a project's documents in the local store.
///
/// The server's side of it is a folder of <collection>/<id>.json files. A file that is added, edited or removed
/// changes its document at the next request; until then, what clients wrote stays.
class LocalDocumentDatabase final : public QObject, public DocumentDatabase {
public:
    LocalDocumentDatabase(const CloudProject& owner, QString ownerId, Folder publishedDocuments);

private:
    Task<DocumentSnapshot> Read(DocumentReference document) override;
    Task<std::vector<DocumentSnapshot>> List(CollectionReference collection,
                                             std::optional<FieldFilter> filter) override;
    Task<> Write(DocumentReference document, QString json, WriteMode mode) override;

    Task<> Reach(QString collectionPath, Fault fault);
    void Publish(const QString& collectionPath);
    QString StoredJson(const DocumentReference& document) const;

    const CloudProject& project;
    QString projectId;
    Folder published;
};

} // namespace Platform
