#include "Runtime/Files/SavedFile.h"

#include "Platform/Device/Device.h"
#include "Platform/Engine/PerRun.h"
#include "Runtime/Debug/Debug.h"
#include "Runtime/Files/SaveJournal.h"

#include <set>

namespace Vorlane {

namespace {

/// Files whose content may be the only copy of something that this run has not seen.
struct GuardedFiles {
    std::set<QString> names;
};

std::set<QString>& Guarded()
{
    return PerRun<GuardedFiles>().names;
}

} // namespace

void SavedFile::DeleteLocalFile() const
{
    try {
        // What could not be read keeps its name taken until it is gone, which only a removal at once can tell.
        if (Guarded().contains(localRelativeFileName)) {
            SaveJournal::instance().Forget(localRelativeFileName);
            Device::Data().Remove(localRelativeFileName);
        } else {
            SaveJournal::instance().Remove(localRelativeFileName);
        }
        Guarded().erase(localRelativeFileName);
    } catch (const FileError&) {
        // Owners delete what they no longer need, so a leftover does no harm.
    }
}

bool SavedFile::IsTaken() const
{
    // A folder of that name takes it too.
    return Device::Data().Find(localRelativeFileName) != Folder::Occupant::None ||
           SaveJournal::instance().Holds(localRelativeFileName);
}

QByteArray SavedFile::ReadBytes() const
{
    if (IsTaken())
        Guarded().insert(localRelativeFileName);
    try {
        QByteArray bytes = SaveJournal::instance().Read(localRelativeFileName);
        Guarded().erase(localRelativeFileName);
        return bytes;
    } catch (const DamagedFile&) {
        MoveAside();
        throw;
    }
}

bool SavedFile::CanBeWritten() const
{
    return !Guarded().contains(localRelativeFileName);
}

bool SavedFile::MayOverwrite() const
{
    if (CanBeWritten())
        return true;
    Debug::LogWarning("Not overwriting " + GetAbsolutePath() + ", which could not be read");
    SaveJournal::WriteRefused.Raise();
    return false;
}

bool SavedFile::SetAsideIfUnread() const
{
    if (!Guarded().contains(localRelativeFileName))
        return false;
    try {
        Device::Data().SetAside(localRelativeFileName);
        Guarded().erase(localRelativeFileName);
        Debug::LogWarning(GetAbsolutePath() + " could not be read, and is set aside");
    } catch (const FileError& error) {
        Debug::LogWarning(error.what());
    }
    return true;
}

void SavedFile::RefuseUnlessOverwritable() const
{
    if (MayOverwrite())
        return;
    // The caller must not go on as if it were written, as by marking what it names.
    throw FileError(GetAbsolutePath(), "it is not overwritten, since it could not be read");
}

void SavedFile::WriteBytes(const QByteArray& bytes) const
{
    RefuseUnlessOverwritable();
    SaveJournal::instance().Write(localRelativeFileName, bytes);
}

void SavedFile::WriteBytesAtEndOfFrame(const QByteArray& bytes) const
{
    if (MayOverwrite())
        SaveJournal::instance().WriteAtEndOfFrame(localRelativeFileName, bytes);
}

void SavedFile::WriteBytesAtEndOfFrame(std::function<QByteArray()> makeBytes) const
{
    if (MayOverwrite())
        SaveJournal::instance().WriteAtEndOfFrame(localRelativeFileName, std::move(makeBytes));
}

void SavedFile::WriteBytesInBackground(const QByteArray& bytes, const std::function<void()>& landed) const
{
    RefuseUnlessOverwritable();
    SaveJournal::instance().WriteInBackground(localRelativeFileName, bytes, landed);
}

void SavedFile::WriteBytesBeforePreferences(const QByteArray& bytes, const std::function<void()>& failed) const
{
    RefuseUnlessOverwritable();
    SaveJournal::instance().WriteBeforePreferences(localRelativeFileName, bytes, failed);
}

void SavedFile::MoveAside() const
{
    Debug::LogWarning(GetAbsolutePath() + " is damaged");
    try {
        Device::Data().SetAside(localRelativeFileName);
        Guarded().erase(localRelativeFileName);
    } catch (const FileError& error) {
        Debug::LogException(error);
    }
}

void SavedFile::KeepAside(const QByteArray& damaged) const
{
    Debug::LogWarning(GetAbsolutePath() + " is damaged");
    if (damaged.isEmpty())
        return;
    try {
        Device::Data().Write(localRelativeFileName + ".damaged", damaged);
    } catch (const FileError& error) {
        Guarded().insert(localRelativeFileName);
        Debug::LogException(error);
    }
}

} // namespace Vorlane
