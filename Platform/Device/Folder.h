#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <limits>
#include <stdexcept>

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
    /// created. Once it returns, a reader sees the new bytes even if the app is killed; they reach the disk itself
    /// with the next `SyncWrittenFiles`.
    void Write(const QString& name, const QByteArray& bytes) const;
    void WriteText(const QString& name, const QString& text) const;
    /// Writes as `Write` does, but on a thread of its own, so that no frame waits for the disk: a rename that replaces
    /// a file can take a good part of a frame, and far more while the disk is busy. The writes land in the order in
    /// which they were made, and every other operation on files waits for those still under way, so that a reader,
    /// or an app that is killed, finds each file as if it had been written at once. `failed`, or else `landed`, is
    /// called on this thread, from its event loop, while the run lasts; a run that ends leaves its owners to write at
    /// once. For the main thread alone.
    void WriteLater(const QString& name, QByteArray bytes, std::function<void(const FileError&)> failed,
                    std::function<void()> landed = {}) const;

    /// Waits until what `WriteLater` was given has landed.
    static void FinishWrites();

    /// Brings what was written so far onto the disk itself, in the background, so that not even a power cut loses
    /// it. For the moments when no frame is busy: a sync holds up every write that meets it.
    static void SyncWrittenFiles();

    /// A file that is already missing is no failure.
    void Remove(const QString& name) const;

    /// For tests: until the run ends, the system refuses every thread that files would be written or synced on, as
    /// it does once the user's processes have reached their limit.
    static void RefuseThreads();

    static constexpr qint64 anySize = std::numeric_limits<qint64>::max();
    /// Far more than any file that the app saves: the largest, the statistics of a month of play, holds some 30 KB.
    /// One that holds more than this is damaged.
    static constexpr qint64 largestRecord = 16 * 1024 * 1024;

private:
    QString root;
};

} // namespace Platform
