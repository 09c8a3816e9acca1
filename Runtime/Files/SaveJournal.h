#pragma once

#include "Platform/Device/Folder.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Task.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace Vorlane {

/// Makes several saves count as one, wherever the app dies between them.
///
/// Their bytes first go into the one file "SaveJournal", and from there into their own files. What has not arrived
/// stays in the journal, for the next save or the next start.
class SaveJournal : public QObject {
public:
    ~SaveJournal() override;

    /// Something could not be written to its own file, be it only for now.
    static inline Platform::Event<> WriteFailed;
    /// A save was not written, since its file could not be read and may hold what this run has not seen.
    static inline Platform::Event<> WriteRefused;

    static SaveJournal& instance();

    /// Every `SavedFile` that `changes` writes is replaced, or none is, before it returns. Throws `FileError` when the
    /// journal cannot be written.
    void SaveTogether(const std::function<void()>& changes);
    /// The same for changes that the game goes on with when they cannot be saved, handed to the writing thread
    /// (`Folder::ChangeLater`) so that no frame waits for the disk; at once while no engine runs. Reads find the
    /// change at once. A failure is only logged, `WriteFailed` is raised, and what has not been written waits in
    /// memory for the next save, and in the journal for the next start.
    void SaveTogetherOrLog(const std::function<void()>& changes);
    /// Takes the preferences into the change that is being collected, or else hands them to the writing thread now.
    void StorePreferences();
    /// Deletes a file that the change makes useless once the change has reached its files, on the writing thread
    /// when it is handed there; at once outside of one. A change that cannot be saved keeps it. Reads no longer find
    /// it. Throws `FileError` for a name that is refused, or a removal at once that fails.
    void Remove(const QString& name);
    /// Finishes what an earlier run began. Call it before any file is read; a failure is only logged.
    void Recover();

    /// The newest content of a file of the persistent-data folder. These two throw `FileError`.
    QByteArray Read(const QString& name) const;
    void Write(const QString& name, const QByteArray& bytes);
    /// Writes at the end of the frame or at a pause that comes first, and at once while no engine runs: the end of a
    /// game saves the same records several times over. A failure is only logged.
    void WriteAtEndOfFrame(const QString& name, const QByteArray& bytes);
    /// The same, with the bytes made only when they are handed over, or read, so that a record saved several times in
    /// a frame is made once; within a change that is being collected, they are made as it ends, and belong to it.
    void WriteAtEndOfFrame(const QString& name, std::function<QByteArray()> makeBytes);
    /// Hands the bytes to the writing thread now (`Folder::WriteLater`), so that the frame does not wait for the disk
    /// and whatever is written after them lands after them; at once while no engine runs. Throws `FileError` for what
    /// fails at once; what fails on the thread is only logged. `landed` is called once they are in the file, or in
    /// the journal, on a later frame or at once.
    void WriteInBackground(const QString& name, const QByteArray& bytes, const std::function<void()>& landed);
    /// Hands the bytes, and then the preferences as they stand, to the writing thread as one chain, for a record that
    /// the preferences name (a marker): they land after it, and not at all when it fails, which is logged, raises
    /// `WriteFailed` and calls `failed` on a later frame. At once, as `Write` and `StorePreferences` would, while no
    /// engine runs or the journal still holds either. Throws `FileError` for what fails at once.
    void WriteBeforePreferences(const QString& name, const QByteArray& bytes, const std::function<void()>& failed);
    /// Whether the file's newest content has yet to reach it.
    [[nodiscard]] bool Holds(const QString& name) const;
    /// Drops what has yet to reach a file that is being deleted.
    void Forget(const QString& name);

private:
    /// Whether a write of `name` is to be made through `Write`, now, rather than left to later.
    [[nodiscard]] bool TakesItsWayAtOnce(const QString& name) const;
    static void ReportFailedLaterWrite(const Platform::FileError& error);
    using Steps = std::vector<std::function<void()>>;
    /// Collects the change and commits it, at once or on the writing thread.
    void Collect(const std::function<void()>& changes, bool atOnce);
    /// Keeps the bytes through the journal, as `Write` does, but on the writing thread, and runs `then` once they
    /// have landed.
    void KeepInBackground(const QString& name, const QByteArray& bytes, Steps then);
    /// Brings what has yet to reach its files there, through the journal, then deletes `removed` and runs `then`.
    void Commit(bool atOnce, Steps then = {}, std::vector<QString> removed = {});
    void CommitAtOnce();
    void CommitInBackground(Steps then, const std::vector<QString>& removed);
    Platform::Task<> WriteLater();
    void WriteWhatWaits(bool atOnce);
    /// Makes the bytes of what waits unmade: into the change that is being collected, or else to wait as bytes.
    void MakeWhatWaits();

    /// What has yet to reach its own file, by the file's name.
    std::map<QString, QByteArray> unwritten;
    /// How many commits were handed to the writing thread: only the newest, which holds all that the others did,
    /// may take what it wrote out of `unwritten` once it has landed.
    int commits = 0;
    bool isCollecting = false;
    bool isRecovering = false;
    /// What the change that is being collected deletes once it has landed.
    std::vector<QString> removals;
    /// What waits for the end of the frame, by the file's name.
    std::map<QString, QByteArray> waiting;
    /// What waits for the end of the frame, or of the change being collected, with its bytes yet to be made.
    std::map<QString, std::function<QByteArray()>> unmade;
    Platform::Task<> writing;
};

} // namespace Vorlane
