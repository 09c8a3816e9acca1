/*
 * Builds references to documents and reads fields out of snapshots, while the virtual functions of
 * DocumentDatabase do the actual reading and writing. Each name added to a path goes through
 * PathComponent first. References keep a plain pointer to their database, so they must not outlive
 * it.
 */
#include "Platform/Services/Cloud/DocumentDatabase.h"

#include "Platform/Data/JsonTree.h"
#include "Platform/Device/Folder.h"
#include "Platform/Services/Cloud/CloudError.h"

#include <algorithm>

namespace Platform {
namespace {

QString PathComponent(const QString& name)
{
    // Thrown by the call that builds the reference, before there is a task to fail.
    if (!Folder::IsPlainName(name))
        throw CloudError(CloudError::Code::InvalidArgument, "Refused the document or collection name '" + name + "'");
    return name;
}

JsonTree FieldsOf(const DocumentSnapshot& document)
{
    // A missing document counts as one without fields, because its empty text could not be parsed.
    return document.Exists() ? ParseJson(document.json) : JsonTree::object();
}

std::optional<QString> AsText(const JsonTree& value)
{
    return value.is_string() ? std::optional(value.get<QString>()) : std::nullopt;
}

} // namespace

DocumentReference::DocumentReference(DocumentDatabase& owner, QString parentPath, QString documentId)
    : database(&owner), collectionPath(std::move(parentPath)), id(std::move(documentId))
{
}

CollectionReference DocumentReference::Collection(const QString& name) const
{
    // Document "u1" of "users" with the name "items" gives "users/u1/items".
    return {*database, collectionPath + "/" + id + "/" + PathComponent(name)};
}

Task<DocumentSnapshot> DocumentReference::Get() const
{
    return database->Read(*this);
}

Task<> DocumentReference::Write(QString json, WriteMode mode) const
{
    return database->Write(*this, std::move(json), mode);
}

std::map<QString, std::optional<QString>> DocumentSnapshot::Texts() const
{
    std::map<QString, std::optional<QString>> texts;
    // The tree needs a name here because items() only refers to it; a temporary would be gone
    // before the first step.
    for (const JsonTree fields = FieldsOf(*this); const auto& [name, value] : fields.items())
        texts[QString::fromStdString(name)] = AsText(value);
    return texts;
}

std::optional<QString> DocumentSnapshot::Text(const QString& field) const
{
    // For a missing field, [] adds a null to this temporary tree, and AsText turns that into none.
    return AsText(FieldsOf(*this)[field.toStdString()]);
}

std::optional<QStringList> DocumentSnapshot::TextList(const QString& field) const
{
    const JsonTree list = FieldsOf(*this)[field.toStdString()];
    // All or nothing: ["a", 1] gives none, while an empty array gives an empty list.
    if (!list.is_array() || !std::ranges::all_of(list, &JsonTree::is_string))
        return std::nullopt;
    QStringList texts;
    for (const JsonTree& text : list)
        texts.append(text.get<QString>());
    return texts;
}

CollectionReference::CollectionReference(DocumentDatabase& owner, QString collectionPath)
    : database(&owner), path(std::move(collectionPath))
{
}

DocumentReference CollectionReference::Document(const QString& id) const
{
    return {*database, path, PathComponent(id)};
}

Task<std::vector<DocumentSnapshot>> CollectionReference::List(std::optional<FieldFilter> filter) const
{
    return database->List(*this, std::move(filter));
}

CollectionReference DocumentDatabase::Collection(const QString& name)
{
    return {*this, PathComponent(name)};
}

DocumentReference DocumentDatabase::DocumentAt(const QString& path)
{
    const QStringList parts = path.split('/');
    // value() gives an empty name where the path has no such part, and PathComponent judges it
    // like any other.
    DocumentReference document = Collection(parts.value(0)).Document(parts.value(1));
    // Each step takes a collection and an id: "users/u1/items/i2" starts at "u1" in "users", then
    // moves to "i2" in "users/u1/items".
    for (qsizetype next = 2; next < parts.size(); next += 2)
        document = document.Collection(parts.value(next)).Document(parts.value(next + 1));
    return document;
}

} // namespace Platform
