#include "Runtime/Files/ObjectLocalFile.h"

#include "Platform/Device/Folder.h"
#include "Runtime/Debug/Debug.h"
#include "Runtime/Files/VorlaneDeserializationBinder.h"

namespace Vorlane {

bool ObjectFile::Read(Slot record) const
{
    // A folder in the file's place is one that cannot be opened, which no save of this run may try to replace.
    if (!IsTaken()) {
        Debug::Log("File NOT FOUND: " + GetAbsolutePath() + ". Creating new Instance");
        return false;
    }

    const auto damaged = [this](const std::exception& error) {
        Debug::LogError("Trying to deserialize " + GetAbsolutePath() + " created exception.");
        Debug::LogException(error);
    };
    QByteArray bytes;
    try {
        bytes = ReadBytes();
    } catch (const DamagedFile& error) {
        damaged(error);
        return false;
    }
    try {
        ReadObjectStream(bytes, record, VorlaneDeserializationBinder());
        return true;
    } catch (const DataError& error) {
        damaged(error);
        KeepAside(bytes);
        return false;
    }
}

bool ObjectFile::TryRead(Slot record) const
{
    try {
        return Read(record);
    } catch (const FileError& error) {
        Debug::LogException(error);
        return false;
    }
}

void ObjectFile::Write(Slot record, std::shared_ptr<const void> owner)
{
    Debug::Log("Saving on: " + GetAbsolutePath());
    const bool canWait = toleratesSaveErrors && owner;
    const auto makeBytes = [record, owner = std::move(owner)] {
        return WriteObjectStream(record, VorlaneDeserializationBinder());
    };
    if (canWait)
        return WriteBytesAtEndOfFrame(makeBytes);
    try {
        // What the game goes on with anyway can wait for the end of the frame, which saves several records at once.
        toleratesSaveErrors ? WriteBytesAtEndOfFrame(makeBytes()) : WriteBytes(makeBytes());
    } catch (const std::exception& error) {
        Debug::LogException(error);
        if (!toleratesSaveErrors)
            throw;
    }
}

} // namespace Vorlane
