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

    /// Every `SavedFile` that `changes` writes is replaced, or none is. Throws `FileError` when the journal cannot be
    /// written.
    void SaveTogether(const std::function<void()>& changes);
    /// The same for changes that the game goes on with when they cannot be saved: the failure is only logged, and
    /// what has not been written waits in memory for the next save.
    void SaveTogetherOrLog(const std::function<void()>& changes);
    /// Runs `step` once the change that is being collected has reached its files or the journal, and at once outside
    /// of one, as for deleting what the change makes useless. A change that cannot be saved drops it.
    void AfterSaving(std::function<void()> step);
    /// Takes the preferences into the change that is being collected, or else stores them at once. False when they
    /// could not be stored: what is to follow them only once they are on disk must not follow.
    bool StorePreferences();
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
    /// Whether the file's newest content has yet to reach it.
    [[nodiscard]] bool Holds(const QString& name) const;
    /// Drops what has yet to reach a file that is being deleted.
    void Forget(const QString& name);

private:
    /// Whether a write of `name` is to be made through `Write`, now, rather than left to later.
    [[nodiscard]] bool TakesItsWayAtOnce(const QString& name) const;
    static void ReportFailedLaterWrite(const Platform::FileError& error);
    void Commit();
    Platform::Task<> WriteLater();
    void WriteWhatWaits(bool atOnce);
    /// Makes the bytes of what waits unmade: into the change that is being collected, or else to wait as bytes.
    void MakeWhatWaits();

    /// What has yet to reach its own file, by the file's name.
    std::map<QString, QByteArray> unwritten;
    bool isCollecting = false;
    bool isRecovering = false;
    std::vector<std::function<void()>> afterSaving;
    /// What waits for the end of the frame, by the file's name.
    std::map<QString, QByteArray> waiting;
    /// What waits for the end of the frame, or of the change being collected, with its bytes yet to be made.
    std::map<QString, std::function<QByteArray()>> unmade;
    Platform::Task<> writing;
};

} // namespace Vorlane
