#include "Runtime/Files/SaveJournal.h"

#include "Platform/Data/Json.h"
#include "Platform/Device/Device.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/PerRun.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Debug/Debug.h"

#include <QScopedValueRollback>

namespace Vorlane {
namespace {

constexpr auto journalName = "SaveJournal";
/// It holds the records that were saved together, each as Base64.
constexpr qint64 largestJournal = 8 * Folder::largestRecord;

using Base64ByName = std::map<QString, QString>;

/// Throws `DataError` for a journal that is no list of files with their content, which no later start could finish.
std::map<QString, QByteArray> ParseJournal(const QString& journal)
{
    const auto damaged = [](const QString& why) { return DataError("The save journal is damaged: " + why); };
    Base64ByName entries;
    try {
        entries = FromJson<Base64ByName>(journal);
    } catch (const DataError& error) {
        throw damaged(error.what());
    }
    std::map<QString, QByteArray> files;
    for (const auto& [name, text] : entries) {
        auto bytes = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!Folder::IsSafeName(name) || name == journalName || !bytes)
            throw damaged("it names \"" + name + "\", which is no file that it could finish");
        files[name] = std::move(*bytes);
    }
    return files;
}

void StoreJournal(const std::map<QString, QByteArray>& files)
{
    if (files.empty())
        return Device::Data().Remove(journalName);
    Base64ByName journal;
    for (const auto& [name, bytes] : files)
        journal[name] = QString::fromLatin1(bytes.toBase64());
    Device::Data().WriteText(journalName, ToJson(journal));
}

} // namespace

SaveJournal::~SaveJournal()
{
    // At once, since the run that would hear of a failure is ending.
    MakeWhatWaits();
    WriteWhatWaits(/*atOnce=*/true);
}

SaveJournal& SaveJournal::instance()
{
    return PerRun<SaveJournal>();
}

void SaveJournal::SaveTogether(const std::function<void()>& changes)
{
    // Within a larger change, these belong to it.
    if (isCollecting)
        return changes();
    try {
        {
            const QScopedValueRollback collecting(isCollecting, true);
            changes();
            MakeWhatWaits();
        }
        Commit();
    } catch (...) {
        afterSaving.clear();
        throw;
    }
    for (const auto& step : std::exchange(afterSaving, {}))
        step();
}

void SaveJournal::SaveTogetherOrLog(const std::function<void()>& changes)
{
    try {
        SaveTogether(changes);
    } catch (const FileError& error) {
        Debug::LogException(error);
    }
}

void SaveJournal::AfterSaving(std::function<void()> step)
{
    if (isCollecting)
        afterSaving.push_back(std::move(step));
    else
        step();
}

bool SaveJournal::StorePreferences()
{
    if (!isCollecting)
        return Preferences::StoreAtOnce();
    Write(Preferences::FileName(), Preferences::TakeForWriting());
    return true;
}

void SaveJournal::Recover()
{
    if (!Device::Data().Exists(journalName))
        return;
    Log::Guard([this] {
        // It would be read again at every start.
        const auto setAside = [](const std::exception& error) {
            Debug::LogException(error);
            Device::Data().SetAside(journalName);
        };
        try {
            unwritten = ParseJournal(Device::Data().ReadText(journalName, largestJournal));
        } catch (const DamagedFile& error) {
            return setAside(error);
        } catch (const DataError& error) {
            return setAside(error);
        }
        const QScopedValueRollback recovery(isRecovering, true);
        Commit();
    });
}

QByteArray SaveJournal::Read(const QString& name) const
{
    if (const auto file = unmade.find(name); file != unmade.end())
        return file->second();
    if (const auto file = waiting.find(name); file != waiting.end())
        return file->second;
    return unwritten.contains(name) ? unwritten.at(name) : Device::Data().Read(name, Folder::largestRecord);
}

bool SaveJournal::Holds(const QString& name) const
{
    return waiting.contains(name) || unmade.contains(name) || unwritten.contains(name);
}

void SaveJournal::Forget(const QString& name)
{
    waiting.erase(name);
    unmade.erase(name);
    unwritten.erase(name);
}

void SaveJournal::Write(const QString& name, const QByteArray& bytes)
{
    waiting.erase(name);
    unmade.erase(name);
    try {
        // A file that is still in the journal goes through it, or the next start would bring its older content back.
        if (!isCollecting && !unwritten.contains(name))
            return Device::Data().Write(name, bytes);
        unwritten[name] = bytes;
        Commit();
    } catch (const FileError&) {
        WriteFailed.Raise();
        throw;
    }
}

void SaveJournal::WriteAtEndOfFrame(const QString& name, const QByteArray& bytes)
{
    if (TakesItsWayAtOnce(name)) {
        try {
            Write(name, bytes);
        } catch (const FileError& error) {
            Debug::LogException(error);
        }
        return;
    }
    unmade.erase(name);
    waiting[name] = bytes;
    if (!writing.IsRunning())
        writing = WriteLater();
}

void SaveJournal::WriteAtEndOfFrame(const QString& name, std::function<QByteArray()> makeBytes)
{
    // Within a change, `SaveTogether` makes them before it commits.
    if (isCollecting || !TakesItsWayAtOnce(name)) {
        waiting.erase(name);
        unmade[name] = std::move(makeBytes);
        if (!isCollecting && !writing.IsRunning())
            writing = WriteLater();
        return;
    }
    try {
        WriteAtEndOfFrame(name, makeBytes());
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
}

void SaveJournal::WriteInBackground(const QString& name, const QByteArray& bytes, const std::function<void()>& landed)
{
    // Newer than what waits for the end of the frame.
    waiting.erase(name);
    unmade.erase(name);
    if (TakesItsWayAtOnce(name)) {
        Write(name, bytes);
        return landed();
    }
    try {
        Device::Data().WriteLater(name, bytes, ReportFailedLaterWrite, landed);
    } catch (const FileError&) {
        WriteFailed.Raise();
        throw;
    }
}

bool SaveJournal::TakesItsWayAtOnce(const QString& name) const
{
    // What is collected or still in the journal goes the way that `Write` takes it.
    return isCollecting || unwritten.contains(name) || !Platform::Engine::Exists();
}

void SaveJournal::ReportFailedLaterWrite(const FileError& error)
{
    Debug::LogException(error);
    WriteFailed.Raise();
}

Platform::Task<> SaveJournal::WriteLater()
{
    co_await Platform::EndOfFrameOrPause();
    MakeWhatWaits();
    WriteWhatWaits(/*atOnce=*/false);
}

void SaveJournal::WriteWhatWaits(bool atOnce)
{
    // Whatever one of them throws, the others are still written.
    for (auto& [name, bytes] : std::exchange(waiting, {})) {
        try {
            if (atOnce)
                Device::Data().Write(name, bytes);
            else
                Device::Data().WriteLater(name, std::move(bytes), ReportFailedLaterWrite);
        } catch (const std::exception& error) {
            Debug::LogException(error);
            WriteFailed.Raise();
        }
    }
}

void SaveJournal::MakeWhatWaits()
{
    for (auto& [name, makeBytes] : std::exchange(unmade, {})) {
        try {
            if (isCollecting)
                Write(name, makeBytes());
            else
                waiting[name] = makeBytes();
        } catch (const std::exception& error) {
            Debug::LogException(error);
        }
    }
}

void SaveJournal::Commit()
{
    if (isCollecting || unwritten.empty())
        return;
    // They also change outside of the journal, which must never bring back older values than theirs; at the start,
    // what it holds of them is their newest.
    if (const auto preferences = unwritten.find(Preferences::FileName());
        preferences != unwritten.end() && !isRecovering)
        preferences->second = Preferences::TakeForWriting();
    StoreJournal(unwritten);

    std::map<QString, QByteArray> failed;
    for (const auto& [name, bytes] : unwritten) {
        try {
            Device::Data().Write(name, bytes);
        } catch (const FileError& error) {
            Debug::LogException(error);
            failed[name] = bytes;
            WriteFailed.Raise();
        }
    }
    StoreJournal(failed);
    unwritten = std::move(failed);
}

} // namespace Vorlane
