#pragma once

#include "Runtime/Files/LocalFile.h"

#include <QByteArray>

#include <functional>

namespace Vorlane {

/// A file of the persistent-data folder that guards what the player has saved: a write replaces it whole or not at
/// all, damaged content is kept aside, and a file that could not be opened is not overwritten during this run.
class SavedFile : public LocalFile {
public:
    explicit SavedFile(QString name)
        : LocalFile(InternalFileLocation::PersistentDataPath), localRelativeFileName(std::move(name))
    {
    }

    QString GetRelativeFileName() const override { return localRelativeFileName; }

    /// Never fails: a file that cannot be deleted stays.
    void DeleteLocalFile() const;
    /// Whether anything has the file's name, be it only a folder.
    bool IsTaken() const;
    /// False for a file that could not be read: this run saves nothing to it.
    bool CanBeWritten() const;
    /// For an owner that starts afresh rather than keep what it could not read: whether the file was there and could
    /// not be read. It is then renamed to "<name>.damaged" where its folder allows, and may be overwritten; otherwise
    /// it stays as it is, and is still not overwritten during this run. Never fails.
    bool SetAsideIfUnread() const;

protected:
    /// Throws `FileError`, also when what has the name is not a file. What is not one that could hold a record, such
    /// as a pipe or a file of gigabytes, has been set aside unread when `DamagedFile` is thrown.
    QByteArray ReadBytes() const;
    /// Throws `FileError`, also for a file that may not be overwritten.
    void WriteBytes(const QByteArray& bytes) const;
    /// Written with whatever else the frame writes at its end; a failure is only logged.
    void WriteBytesAtEndOfFrame(const QByteArray& bytes) const;
    /// The same, with the bytes made only when the frame's writes are handed over.
    void WriteBytesAtEndOfFrame(std::function<QByteArray()> makeBytes) const;
    /// Written on the writing thread, before whatever is written after; throws `FileError` for what fails at once, as
    /// a file that may not be overwritten does. `landed` is called once they are written.
    void WriteBytesInBackground(const QByteArray& bytes, const std::function<void()>& landed) const;
    /// The same, with the preferences written after them as `SaveJournal::WriteBeforePreferences` does; `failed` is
    /// called for a write that fails on the thread.
    void WriteBytesBeforePreferences(const QByteArray& bytes, const std::function<void()>& failed) const;
    /// Copies what was read to "<name>.damaged", since the owner is about to start afresh.
    void KeepAside(const QByteArray& damaged) const;

    QString localRelativeFileName;

private:
    /// False, with a warning, for a file that could not be read; the refusal is reported as a failed save.
    bool MayOverwrite() const;
    /// Throws `FileError`, and tells that a save failed, for a file that could not be read.
    void RefuseUnlessOverwritable() const;
    /// Renames the damaged file to "<name>.damaged", since the owner is about to start afresh.
    void MoveAside() const;
};

} // namespace Vorlane
