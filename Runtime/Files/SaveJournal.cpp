#include "Runtime/Files/SaveJournal.h"

#include "Platform/Data/Json.h"
#include "Platform/Device/Device.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/PerRun.h"
#include "Platform/Engine/Waits.h"
#include "Runtime/Debug/Debug.h"

#include <QPointer>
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

QByteArray JournalOf(const std::map<QString, QByteArray>& files)
{
    Base64ByName journal;
    for (const auto& [name, bytes] : files)
        journal[name] = QString::fromLatin1(bytes.toBase64());
    return ToJson(journal).toUtf8();
}

void StoreJournal(const std::map<QString, QByteArray>& files)
{
    if (files.empty())
        return Device::Data().Remove(journalName);
    Device::Data().Write(journalName, JournalOf(files));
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
    Collect(changes, /*atOnce=*/true);
}

void SaveJournal::SaveTogetherOrLog(const std::function<void()>& changes)
{
    try {
        Collect(changes, /*atOnce=*/false);
    } catch (const FileError& error) {
        Debug::LogException(error);
    }
}

void SaveJournal::Collect(const std::function<void()>& changes, bool atOnce)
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
        Commit(atOnce, {}, std::exchange(removals, {}));
    } catch (...) {
        removals.clear();
        throw;
    }
}

void SaveJournal::StorePreferences()
{
    if (isCollecting)
        Write(Preferences::FileName(), Preferences::TakeForWriting());
    else
        Preferences::StoreNow();
}

void SaveJournal::Remove(const QString& name)
{
    Forget(name);
    if (isCollecting)
        removals.push_back(name);
    else if (Platform::Engine::Exists())
        Device::Data().RemoveLater(name, [](const FileError&) {}); // A leftover does no harm.
    else
        Device::Data().Remove(name);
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
        Commit(/*atOnce=*/true);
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
        Commit(/*atOnce=*/true);
    } catch (const FileError&) {
        WriteFailed.Raise();
        throw;
    }
}

void SaveJournal::KeepInBackground(const QString& name, const QByteArray& bytes, Steps then)
{
    waiting.erase(name);
    unmade.erase(name);
    unwritten[name] = bytes;
    try {
        Commit(/*atOnce=*/false, std::move(then));
    } catch (const FileError&) {
        WriteFailed.Raise();
        throw;
    }
}

void SaveJournal::WriteAtEndOfFrame(const QString& name, const QByteArray& bytes)
{
    if (TakesItsWayAtOnce(name)) {
        try {
            // What is still in the journal goes through it without the frame waiting for the disk.
            if (isCollecting)
                Write(name, bytes);
            else
                KeepInBackground(name, bytes, {});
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
    if (isCollecting) {
        Write(name, bytes);
        return landed();
    }
    if (TakesItsWayAtOnce(name))
        return KeepInBackground(name, bytes, {landed});
    try {
        Device::Data().WriteLater(name, bytes, ReportFailedLaterWrite, landed);
    } catch (const FileError&) {
        WriteFailed.Raise();
        throw;
    }
}

void SaveJournal::WriteBeforePreferences(const QString& name, const QByteArray& bytes,
                                         const std::function<void()>& failed)
{
    if (TakesItsWayAtOnce(name) || unwritten.contains(Preferences::FileName())) {
        Write(name, bytes);
        return StorePreferences();
    }
    waiting.erase(name);
    unmade.erase(name);
    Device::Data().ChangeLater({{name, bytes}, {Preferences::FileName(), Preferences::TakeForWriting()}},
                               [failed](const FileError& error) {
                                   ReportFailedLaterWrite(error);
                                   failed();
                               });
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

void SaveJournal::Commit(bool atOnce, Steps then, std::vector<QString> removed)
{
    if (isCollecting)
        return;
    if (!unwritten.empty() || !removed.empty()) {
        // They also change outside of the journal, which must never bring back older values than theirs; at the
        // start, what it holds of them is their newest.
        if (const auto preferences = unwritten.find(Preferences::FileName());
            preferences != unwritten.end() && !isRecovering)
            preferences->second = Preferences::TakeForWriting();
        if (!atOnce && !isRecovering && Platform::Engine::Exists())
            return CommitInBackground(std::move(then), removed);
        CommitAtOnce();
    }
    for (const QString& name : removed) {
        try {
            Device::Data().Remove(name);
        } catch (const FileError& error) {
            Debug::LogException(error); // A leftover does no harm.
        }
    }
    for (const auto& step : then)
        step();
}

void SaveJournal::CommitAtOnce()
{
    if (unwritten.empty())
        return;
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

void SaveJournal::CommitInBackground(Steps then, const std::vector<QString>& removed)
{
    // As a commit at once, but a failure drops the rest: the journal, once written, finishes it at the next start,
    // and the files stay in `unwritten` for the next save. What the change deletes goes only once it has landed.
    std::vector<Folder::Change> changes;
    if (!unwritten.empty()) {
        changes.push_back({journalName, JournalOf(unwritten)});
        for (const auto& [name, bytes] : unwritten)
            changes.push_back({name, bytes});
        changes.push_back({journalName, std::nullopt});
    }
    for (const QString& name : removed)
        changes.push_back({name, std::nullopt});
    const int commit = ++commits;
    Device::Data().ChangeLater(std::move(changes), ReportFailedLaterWrite,
                               [self = QPointer(this), commit, written = unwritten, then = std::move(then)] {
                                   if (!self)
                                       return;
                                   if (commit == self->commits) {
                                       for (const auto& [name, bytes] : written) {
                                           if (const auto newest = self->unwritten.find(name);
                                               newest != self->unwritten.end() && newest->second == bytes)
                                               self->unwritten.erase(newest);
                                       }
                                   }
                                   for (const auto& step : then)
                                       step();
                               });
}

} // namespace Vorlane
