#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Task.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Platform {

/// A file could not be read, written or removed, or its name was refused.
class FileError : public std::runtime_error {
public:
    FileError(const QString& path, const QString& fault);
};

/// What has a file's name is no file that could hold what was saved: a pipe, a device, or far more bytes than were
/// ever written to such a file. Reading it would wait for ever or fill the memory, so it is refused unread.
class DamagedFile : public FileError {
public:
    using FileError::FileError;
};

/// The calls through which `Folder` changes what is on the disk, each as the system's call of that name: -1 and
/// `errno` on failure. The app keeps the system's own; a test stands in for them to learn what a power cut after any
/// of them would leave behind.
class DiskCalls {
public:
    DiskCalls() = default;
    DiskCalls(const DiskCalls&) = delete;
    DiskCalls& operator=(const DiskCalls&) = delete;
    virtual ~DiskCalls() = default;

    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Write(int handle, const char* bytes, size_t size);
    /// Brings a file's bytes, or a folder's entries, onto the disk itself.
    virtual int Sync(int handle);
    virtual int Close(int handle);
    virtual int Rename(const char* from, const char* to);
    virtual int Unlink(const char* path);
    virtual int MakeFolder(const char* path, mode_t mode);
};

/// A folder whose files are reached by relative names such as "GameStates/Last.dat".
///
/// A name never leaves the folder: every operation throws FileError for one that is absolute or has a ".." part.
class Folder {
public:
    Folder() = default;
    explicit Folder(const QString& path);

    /// Whether `name` stays inside any folder it is used with.
    [[nodiscard]] static bool IsSafeName(const QString& name);
    /// Whether `name` is safe and names no subfolder.
    [[nodiscard]] static bool IsPlainName(const QString& name);

    /// The absolute path of the folder itself.
    [[nodiscard]] const QString& Path() const { return root; }
    [[nodiscard]] QString PathOf(const QString& name) const;
    [[nodiscard]] Folder Subfolder(const QString& name) const;

    /// What has the name, counting what the writing thread has been given: a file, a folder, or something else
    /// such as a pipe or a link.
    enum class Occupant { None, File, Folder, Other };
    [[nodiscard]] Occupant Find(const QString& name) const;
    [[nodiscard]] bool Exists(const QString& name) const;
    /// The sorted names of the files in the folder and its subfolders; none when the folder is missing.
    [[nodiscard]] QStringList Files() const;

    /// Throws `DamagedFile`, without waiting or reading, for what is not a regular file or holds more than `largest`
    /// bytes, and `FileError` for anything else that keeps it from being read.
    [[nodiscard]] QByteArray Read(const QString& name, qint64 largest = anySize) const;
    /// Reads UTF-8, with or without a byte-order mark.
    [[nodiscard]] QString ReadText(const QString& name, qint64 largest = anySize) const;

    /// Moves a damaged file out of the way, as "<name>.damaged", so that its name is free for a fresh one while what
    /// it holds can still be looked at. It is renamed, never copied, since it may be huge or no file at all.
    void SetAside(const QString& name) const;

    /// Replaces the whole file or leaves the old one untouched, and refuses a read-only one. Missing folders are
    /// created. Once it returns, the new bytes are on the disk itself, and not even a power cut takes them back: they
    /// are written to a file beside it, synced, renamed over it, and its folder is synced. A sync that fails is a
    /// write that failed, since the system may drop the bytes that it could not bring onto the disk.
    void Write(const QString& name, const QByteArray& bytes) const;
    void WriteText(const QString& name, const QString& text) const;
    /// Writes as `Write` does, but on a thread of its own, so that no frame waits for the disk: a sync can take a good
    /// part of a frame, and far more while the disk is busy. The writes land in the order in which they were made;
    /// a read of the file is given its newest bytes from memory until they have landed, a listing of a folder waits
    /// for the writes in it, and every other change of files for all of them, so that a reader, or an app that is
    /// killed, finds each file as if it had been written at once. `failed`, or else
    /// `landed`, is called on this thread, from its event loop, while the run lasts; a run that ends leaves its owners
    /// to write at once. For the main thread alone.
    void WriteLater(const QString& name, QByteArray bytes, std::function<void(const FileError&)> failed,
                    std::function<void()> landed = {}) const;

    /// `WriteLater` for a routine that goes on only once the bytes have landed, and fails with the `FileError` of a
    /// write that failed: a download is kept this way, and the frames go on meanwhile.
    [[nodiscard]] Task<> WriteAsync(const QString& name, QByteArray bytes) const;

    /// A change that `ChangeLater` makes to one file: its new bytes, or none to remove it.
    struct Change {
        QString name;
        std::optional<QByteArray> bytes;
    };
    /// Makes the changes as `WriteLater` writes, on its thread and in its order, as one chain: the first that fails
    /// drops the rest, and `failed` is told once; `landed` is called once the last has landed. Until then a read or a
    /// look finds what the changes leave, a removed file missing.
    void ChangeLater(std::vector<Change> changes, std::function<void(const FileError&)> failed,
                     std::function<void()> landed = {}) const;
    /// Removes the file as `Remove` does, on the writing thread: see `ChangeLater`.
    void RemoveLater(const QString& name, std::function<void(const FileError&)> failed,
                     std::function<void()> landed = {}) const;

    /// Waits until what `WriteLater` was given has landed.
    static void FinishWrites();

    /// Waits until what `WriteLater` was given is on the disk itself, and has whatever keeps files of its own, such
    /// as a database, bring its changes there too (`Syncing`). For the moments when the app leaves the screen, which
    /// are when a phone may stop it or lose its power, and no frame waits.
    static void SyncWrittenFiles();
    static inline Event<> Syncing;

    /// Removes what writes of a run that was killed in their midst left beside the files that they were to replace,
    /// in this folder and its subfolders. Only for a folder that no other run of the app writes to.
    void RemoveUnfinishedWrites() const;

    /// A file that is already missing is no failure. Its folder is synced.
    void Remove(const QString& name) const;

    /// For tests: until the run ends, the system refuses every thread that files would be written or synced on, as
    /// it does once the user's processes have reached their limit.
    static void RefuseThreads();
    /// For tests: from now on, across runs, files are changed through `calls`, or through the system's own again for
    /// none.
    static void UseDiskCalls(DiskCalls* calls);

    static constexpr qint64 anySize = std::numeric_limits<qint64>::max();
    /// Far more than any file that the app saves: the largest, the statistics of a month of play, holds some 30 KB.
    /// One that holds more than this is damaged.
    static constexpr qint64 largestRecord = 16 * 1024 * 1024;

private:
    QString root;
};

} // namespace Platform
