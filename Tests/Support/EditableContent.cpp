/*
 * Gives a test its own copy of the content folder, in which cloud documents are plain files that
 * can be written or deleted.
 */
#include "Tests/Support/EditableContent.h"

#include "Platform/Device/Installation.h"

#include <filesystem>

namespace Testing {

// QTemporaryDir is the first base, so the directory exists and path() is valid when Folder is
// constructed.
EditableContent::EditableContent() : Folder(path())
{
    std::filesystem::copy(Platform::Installation::ContentFolder("yatzy").toStdString(), Path().toStdString(),
                          std::filesystem::copy_options::recursive);
}

void EditableContent::Publish(const QString& documentPath, const QString& json, const QString& project) const
{
    WriteText("Cloud/" + project + "/Documents/" + documentPath + ".json", json);
}

void EditableContent::Withdraw(const QString& collectionPath, const QString& project) const
{
    std::filesystem::remove_all((Path() + "/Cloud/" + project + "/Documents/" + collectionPath).toStdString());
}

} // namespace Testing
