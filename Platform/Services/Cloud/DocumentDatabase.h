#pragma once

#include "Platform/Data/Json.h"
#include "Platform/Engine/Task.h"

#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace Platform {

class CollectionReference;
class DocumentDatabase;
struct DocumentSnapshot;

/// The place of a document, whether or not there is one. Its tasks fail with CloudError.
/// Fields are given as a record, a map or `RawJson`.
class DocumentReference {
public:
    enum class WriteMode { Replace, Merge, Update };

    const QString& Id() const { return id; }
    const QString& CollectionPath() const { return collectionPath; }
    CollectionReference Collection(const QString& name) const;

    Task<DocumentSnapshot> Get() const;
    /// Replaces the whole document.
    Task<> Set(const auto& fields) const { return Write(ToJson(fields), WriteMode::Replace); }
    /// Writes these fields and keeps the others; creates the document when it is missing.
    Task<> Merge(const auto& fields) const { return Write(ToJson(fields), WriteMode::Merge); }
    /// Writes one field of a document that exists.
    Task<> Update(const QString& field, const auto& value) const
    {
        return Write(ToJson(std::map{std::pair(field, value)}), WriteMode::Update);
    }

private:
    friend class CollectionReference;
    DocumentReference(DocumentDatabase& owner, QString parentPath, QString documentId);
    Task<> Write(QString json, WriteMode mode) const;

    DocumentDatabase* database;
    QString collectionPath;
    QString id;
};

/// A document as it was read.
struct DocumentSnapshot {
    DocumentReference reference;
    /// The fields as a JSON object; empty when there is no such document.
    QString json;

    bool Exists() const { return !json.isEmpty(); }

    /// Maps the fields onto a record or a map, by name. Throws DataError when they do not fit.
    template <class T>
    T ConvertTo() const
    {
        return FromJson<T>(json, JsonCollections::Replace);
    }

    /// Every field, with its value where that is a text.
    std::map<QString, std::optional<QString>> Texts() const;
    /// None unless the field is there and has that type.
    std::optional<QString> Text(const QString& field) const;
    std::optional<QStringList> TextList(const QString& field) const;
};

struct FieldFilter {
    QString field;
    QString valueJson;
};

class CollectionReference {
public:
    const QString& Path() const { return path; }
    /// Throws CloudError for an id that is not a single path component.
    DocumentReference Document(const QString& id) const;

    /// In the order of their ids.
    Task<std::vector<DocumentSnapshot>> GetAll() const { return List(std::nullopt); }
    Task<std::vector<DocumentSnapshot>> GetWhereEqual(const QString& field, const auto& value) const
    {
        return List(FieldFilter{field, ToJson(value)});
    }

private:
    friend class DocumentDatabase;
    friend class DocumentReference;
    CollectionReference(DocumentDatabase& owner, QString collectionPath);
    Task<std::vector<DocumentSnapshot>> List(std::optional<FieldFilter> filter) const;

    DocumentDatabase* database;
    QString path;
};

/// Collections of JSON documents, each of which may have collections of its own.
class DocumentDatabase {
public:
    /// No document may hold more, in bytes of JSON. The largest that the game publishes holds under a kilobyte, and a
    /// language's texts, the most that one is meant to hold, some 26 KB; one of many megabytes would take the frame
    /// that reads it for seconds.
    static constexpr qsizetype maxDocumentSize = qsizetype(1) << 20;

    virtual ~DocumentDatabase() = default;

    /// Throws CloudError for a name that is not a single path component.
    CollectionReference Collection(const QString& name);
    /// Follows "collection/id[/collection/id...]", the form in which a field refers to another document.
    DocumentReference DocumentAt(const QString& path);

protected:
    friend class CollectionReference;
    friend class DocumentReference;

    using WriteMode = DocumentReference::WriteMode;

    virtual Task<DocumentSnapshot> Read(DocumentReference document) = 0;
    virtual Task<std::vector<DocumentSnapshot>> List(CollectionReference collection,
                                                     std::optional<FieldFilter> filter) = 0;
    virtual Task<> Write(DocumentReference document, QString json, WriteMode mode) = 0;
};

} // namespace Platform
