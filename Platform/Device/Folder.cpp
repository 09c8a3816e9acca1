#include "Platform/Device/Folder.h"

#include "Platform/Engine/FramePhases.h"
#include "Platform/Engine/PerRun.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace Platform {
namespace {

struct Threads {
    bool refused = false;
    bool refusalTold = false;
};

/// Throws `std::system_error` when the system refuses a thread, as it does at a limit of processes or of memory, and
/// `std::bad_alloc` when there is no memory for what the thread is handed.
template <class Work>
std::jthread StartThread(Work work)
{
    if (PerRun<Threads>().refused)
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again), "refused for tests");
    return std::jthread(std::move(work));
}

/// Once a run, since each write would say it again.
void WarnOfNoThread(const std::exception& refusal)
{
    if (!std::exchange(PerRun<Threads>().refusalTold, true))
        qWarning("Files are written and synced at once, since no thread can be had for them: %s", refusal.what());
}

DiskCalls& SystemCalls()
{
    static DiskCalls calls;
    return calls;
}

/// Set by tests alone, while no write is under way; each write takes it when it is handed over.
DiskCalls* standIn = nullptr;

DiskCalls& Calls()
{
    return standIn ? *standIn : SystemCalls();
}

void WriteAtOnce(DiskCalls& disk, const QString& path, const QByteArray& bytes);
void RemoveAtOnce(DiskCalls& disk, const QString& path);

/// Carries out `Folder::WriteLater`, one write after another, and hands failures back to the thread that asked.
///
/// Its thread lives only while there is something to write, so that it takes the rights of the thread that hands it
/// work now rather than of the one that did so first. Where the system refuses a thread, the writes are made at once,
/// in the same order, and their failures still arrive from the event loop.
class LaterWrites {
public:
    using Failed = std::function<void(const FileError&)>;
    using Landed = std::function<void()>;

    static LaterWrites& Instance()
    {
        static LaterWrites writes;
        return writes;
    }

    /// The changes are made one after another, and a change that fails drops the rest of its chain: `failed` is told
    /// once, and `landed` once the last has landed.
    void Add(std::vector<Folder::Change> changes, Failed failed, Landed landed)
    {
        auto chain = std::make_shared<Chain>(Chain{changes.size(), false, std::move(failed), std::move(landed)});
        std::unique_lock lock(mutex);
        if (changes.empty() && chain->landed)
            return Courier().Post(std::move(chain->landed));
        for (Folder::Change& change : changes) {
            auto& waiting = pending[change.name];
            ++waiting.writes;
            waiting.newest = change.bytes;
            jobs.push_back({std::move(change.name), std::move(change.bytes), chain, &Courier(), &Calls()});
        }
        if (writing || jobs.empty())
            return;
        writing = true;
        lock.unlock();
        if (worker.joinable())
            worker.join(); // It has ended, or is about to.
        try {
            worker = StartThread([this] { Run(); });
        } catch (const std::exception& refusal) {
            // Else `writing` would stay set, and every later use of files would wait for ever.
            WarnOfNoThread(refusal);
            Run();
        }
    }

    /// Until every write handed over has landed or failed.
    void Finish()
    {
        const FramePhases::Measured measured(FramePhases::Phase::Files, "the writes under way");
        std::unique_lock lock(mutex);
        done.wait(lock, [this] { return !writing; });
    }

    /// Until no write of this file, or of one in this folder, is under way: a reader need not wait for others, which
    /// keep their order among themselves and with every change made at once.
    void FinishUnder(const QString& path)
    {
        const FramePhases::Measured measured(FramePhases::Phase::Files, "the writes under way");
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return !Writes(path); });
    }

    /// What a reader is to find of a file with changes yet to land: the newest bytes handed over for it, or none for a
    /// file that is to be removed. None at all for a file that nothing is to change.
    [[nodiscard]] std::optional<std::optional<QByteArray>> Newest(const QString& path)
    {
        const std::scoped_lock lock(mutex);
        const auto waiting = pending.find(path);
        if (waiting == pending.end())
            return std::nullopt;
        return std::optional<std::optional<QByteArray>>(std::in_place, waiting->second.newest);
    }

    /// Whether a write of this file, or of one in this folder, is under way.
    [[nodiscard]] bool IsWriting(const QString& path)
    {
        const std::scoped_lock lock(mutex);
        return Writes(path);
    }

private:
    class FailureCourier;

    struct Pending {
        int writes = 0;
        std::optional<QByteArray> newest;
    };

    /// Under the lock.
    struct Chain {
        std::size_t left;
        bool dropped;
        Failed failed;
        Landed landed;
    };

    struct Job {
        QString path;
        /// None for a removal.
        std::optional<QByteArray> bytes;
        std::shared_ptr<Chain> chain;
        FailureCourier* courier;
        DiskCalls* disk;
    };

    /// Lives on the asking thread for one run, and calls the handlers of failures and landings there, in the order of
    /// the writes. What has not been delivered when the run ends goes with it, as do the objects that asked.
    class FailureCourier : public QObject {
    public:
        FailureCourier() = default;
        FailureCourier(const FailureCourier&) = delete;
        FailureCourier& operator=(const FailureCourier&) = delete;
        ~FailureCourier() override { LaterWrites::Instance().Finish(); }

        void Deliver()
        {
            std::vector<std::function<void()>> arrived;
            {
                const std::scoped_lock lock(LaterWrites::Instance().mutex);
                arrived = std::exchange(news, {});
            }
            for (const auto& tell : arrived)
                tell();
        }

        /// Under the lock of the writes.
        void Post(std::function<void()> tell)
        {
            news.push_back(std::move(tell));
            QMetaObject::invokeMethod(this, &FailureCourier::Deliver, Qt::QueuedConnection);
        }

    private:
        std::vector<std::function<void()>> news;
    };

    LaterWrites() = default;

    static FailureCourier& Courier() { return PerRun<FailureCourier>(); }

    /// Under the lock.
    [[nodiscard]] bool Writes(const QString& path) const
    {
        for (auto each = pending.lower_bound(path); each != pending.end() && each->first.startsWith(path); ++each) {
            if (each->first.size() == path.size() || each->first[path.size()] == '/')
                return true;
        }
        return false;
    }

    void Run()
    {
        std::unique_lock lock(mutex);
        while (!jobs.empty()) {
            Job job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            std::optional<FileError> error;
            if (!job.chain->dropped) {
                try {
                    if (job.bytes)
                        WriteAtOnce(*job.disk, job.path, *job.bytes);
                    else
                        RemoveAtOnce(*job.disk, job.path);
                } catch (const FileError& fault) {
                    error = fault;
                } catch (const std::exception& fault) {
                    error = FileError(job.path, fault.what());
                }
            }
            lock.lock();
            if (--pending[job.path].writes == 0)
                pending.erase(job.path);
            Chain& chain = *job.chain;
            --chain.left;
            if (error) {
                chain.dropped = true;
                job.courier->Post([error = *error, failed = std::move(chain.failed)] {
                    if (failed)
                        failed(error);
                });
            } else if (chain.left == 0 && !chain.dropped && chain.landed) {
                job.courier->Post(std::move(chain.landed));
            }
            done.notify_all();
        }
        writing = false;
        done.notify_all();
    }

    std::mutex mutex;
    std::condition_variable done;
    std::deque<Job> jobs;
    /// The writes of each file that are handed over and have not yet landed or failed.
    std::map<QString, Pending> pending;
    /// Whether the thread has work, or is about to.
    bool writing = false;
    std::jthread worker;
};

/// What a file that is replaced had, or what `open` would have given a new one: a temporary file is its owner's alone.
mode_t ModeFor(const QString& path)
{
    // Only a regular file's: a link in its place may lead to a device that anyone may write to.
    struct stat existing{};
    if (::stat(QFile::encodeName(path).constData(), &existing) == 0 && S_ISREG(existing.st_mode))
        return existing.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO);
    // Read where it is shown, since setting it to learn it would race with other threads that create files.
    static const mode_t mask = [] {
        QFile status("/proc/self/status");
        constexpr mode_t usual = S_IWGRP | S_IWOTH;
        if (!status.open(QIODevice::ReadOnly))
            return usual;
        for (const QByteArray& line : status.readAll().split('\n')) {
            bool isNumber = false;
            const auto octal = line.startsWith("Umask:") ? line.mid(6).trimmed().toUInt(&isNumber, 8) : 0;
            if (isNumber)
                return static_cast<mode_t>(octal);
        }
        return usual;
    }();
    constexpr mode_t readableAndWritable = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
    return readableAndWritable & ~mask;
}

/// Ends the name of a file that is written beside the one it is to replace, after six random letters or digits, so
/// that one that a kill left behind is told from any file that the app saves.
constexpr QLatin1StringView unfinishedEnding(".unfinished");
constexpr int randomLetters = 6;

[[nodiscard]] QString Fault(const char* what)
{
    return QString::fromLatin1(what) + ": " + qt_error_string(errno);
}

/// Brings the folder's entries onto the disk, such as the name that a file was just renamed to. A file system that
/// cannot sync a folder on its own (EINVAL) brings them there with its files.
void SyncFolder(DiskCalls& disk, const QByteArray& folder, const QString& path)
{
    const int handle = disk.Open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (handle < 0)
        throw FileError(path, Fault("its folder cannot be opened to sync it"));
    const bool synced = disk.Sync(handle) == 0 || errno == EINVAL;
    const int fault = errno;
    disk.Close(handle);
    errno = fault;
    if (!synced)
        throw FileError(path, Fault("its folder could not be synced"));
}

/// Each folder that is made is synced into the one that holds it, since a file in a folder that a power cut takes
/// back is lost with it.
void MakeFolders(DiskCalls& disk, const QString& folder, const QString& path)
{
    if (QFileInfo(folder).isDir())
        return;
    const QString parent = QFileInfo(folder).path();
    if (parent == folder)
        throw FileError(path, "its folder cannot be created");
    MakeFolders(disk, parent, path);
    if (disk.MakeFolder(QFile::encodeName(folder).constData(), S_IRWXU | S_IRWXG | S_IRWXO) != 0 && errno != EEXIST)
        throw FileError(path, Fault("its folder cannot be created"));
    if (!QFileInfo(folder).isDir())
        throw FileError(path, "its folder cannot be created: a file has its name");
    SyncFolder(disk, QFile::encodeName(parent), path);
}

void WriteAll(DiskCalls& disk, int handle, const QByteArray& bytes, const QString& path)
{
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t part = disk.Write(handle, bytes.constData() + written, bytes.size() - written);
        if (part < 0 && errno == EINTR)
            continue;
        if (part <= 0)
            throw FileError(path, part < 0 ? Fault("it could not be written") : "the disk took none of it");
        written += part;
    }
}

/// A new file of its owner's alone, beside `path`, and its name.
std::pair<int, QByteArray> CreateBeside(DiskCalls& disk, const QString& path)
{
    static constexpr QLatin1StringView letters("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    constexpr int attempts = 100;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        QString name = path + '.';
        for (int letter = 0; letter < randomLetters; ++letter)
            name += letters[QRandomGenerator::global()->bounded(static_cast<int>(letters.size()))];
        QByteArray encoded = QFile::encodeName(name + unfinishedEnding);
        const int handle =
            disk.Open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (handle >= 0)
            return {handle, std::move(encoded)};
        if (errno != EEXIST)
            break;
    }
    throw FileError(path, Fault("no file can be made beside it"));
}

void WriteAtOnce(DiskCalls& disk, const QString& path, const QByteArray& bytes)
{
    const QFileInfo existing(path);
    if (existing.isDir())
        throw FileError(path, "a folder has its name");
    if (existing.exists() && !existing.isWritable())
        throw FileError(path, "the file is read-only");
    MakeFolders(disk, existing.absolutePath(), path);

    // Written beside it and renamed over it, so that whoever reads it, even after a kill, finds all the old bytes or
    // all the new ones; and synced before the rename, since the new name may otherwise reach the disk before the
    // bytes that it names, and a power cut would leave an empty file in place of the old one.
    auto [handle, temporary] = CreateBeside(disk, path);
    auto removeTemporary = qScopeGuard([&disk, &handle, &temporary] {
        if (handle >= 0)
            disk.Close(handle);
        disk.Unlink(temporary.constData());
    });
    WriteAll(disk, handle, bytes, path);
    if (::fchmod(handle, ModeFor(path)) != 0)
        throw FileError(path, Fault("its mode cannot be set"));
    if (disk.Sync(handle) != 0)
        throw FileError(path, Fault("it could not be synced"));
    const int closed = disk.Close(std::exchange(handle, -1));
    if (closed != 0 && errno != EINTR)
        throw FileError(path, Fault("it could not be written"));
    if (disk.Rename(temporary.constData(), QFile::encodeName(path).constData()) != 0)
        throw FileError(path, Fault("it could not be renamed into place"));
    removeTemporary.dismiss();
    SyncFolder(disk, QFile::encodeName(existing.absolutePath()), path);
}

/// A file that is already missing is no failure. Its folder is synced, since a removal that a power cut takes back
/// would bring the file back behind newer ones, as a journal that is finished with would.
void RemoveAtOnce(DiskCalls& disk, const QString& path)
{
    if (disk.Unlink(QFile::encodeName(path).constData()) != 0) {
        if (errno == ENOENT)
            return;
        throw FileError(path, qt_error_string(errno));
    }
    SyncFolder(disk, QFile::encodeName(QFileInfo(path).absolutePath()), path);
}

} // namespace

FileError::FileError(const QString& path, const QString& fault)
    : std::runtime_error((path + ": " + fault).toStdString())
{
}

Folder::Folder(const QString& path) : root(QDir(path).absolutePath()) {}

bool Folder::IsSafeName(const QString& name)
{
    return !name.isEmpty() && !name.startsWith('/') && !name.contains('\\') && !name.contains(QChar::Null) &&
           !name.split('/').contains("..");
}

bool Folder::IsPlainName(const QString& name)
{
    return IsSafeName(name) && !name.contains('/') && name != ".";
}

QString Folder::PathOf(const QString& name) const
{
    if (root.isEmpty())
        throw FileError(name, "the folder has no path");
    if (!IsSafeName(name))
        throw FileError(name, "not a name inside " + root);
    return QDir::cleanPath(root + '/' + name);
}

Folder Folder::Subfolder(const QString& name) const
{
    return Folder(PathOf(name));
}

bool Folder::Exists(const QString& name) const
{
    return Find(name) == Occupant::File;
}

Folder::Occupant Folder::Find(const QString& name) const
{
    const FramePhases::Measured measured(FramePhases::Phase::Files, name);
    const QString path = PathOf(name);
    // What is under way is what the disk will hold, and is the same for the reader whether or not it has landed.
    if (const auto newest = LaterWrites::Instance().Newest(path))
        return *newest ? Occupant::File : Occupant::None;
    if (LaterWrites::Instance().IsWriting(path))
        return Occupant::Folder;
    const QFileInfo found(path);
    if (!found.exists())
        return Occupant::None;
    return found.isDir() ? Occupant::Folder : found.isFile() ? Occupant::File : Occupant::Other;
}

QStringList Folder::Files() const
{
    const FramePhases::Measured measured(FramePhases::Phase::Files, root);
    const QDir folder(PathOf("."));
    LaterWrites::Instance().FinishUnder(folder.path());
    QStringList names;
    QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (files.hasNext())
        names.append(folder.relativeFilePath(files.next()));
    names.sort();
    return names;
}

QByteArray Folder::Read(const QString& name, qint64 largest) const
{
    const FramePhases::Measured measured(FramePhases::Phase::Files, name);
    const QString path = PathOf(name);
    if (auto newest = LaterWrites::Instance().Newest(path)) {
        if (!*newest)
            throw FileError(path, qt_error_string(ENOENT));
        if ((*newest)->size() > largest)
            throw DamagedFile(path,
                              QString("it holds %1 bytes, more than such a file ever does").arg((*newest)->size()));
        return **std::move(newest);
    }
    LaterWrites::Instance().FinishUnder(path);
    // Opened without waiting for a writer, and only then asked what it is, since a look before opening could be
    // answered by something else than what is opened.
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // What cannot be opened at all, such as a socket, or a device without its hardware.
    if (handle < 0 && errno == ENXIO)
        throw DamagedFile(path, "it is no regular file");
    if (handle < 0)
        throw FileError(path, qt_error_string(errno));
    QFile file;
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        throw FileError(path, file.errorString());
    }
    struct stat status{};
    if (::fstat(handle, &status) != 0)
        throw FileError(path, qt_error_string(errno));
    if (S_ISDIR(status.st_mode))
        throw FileError(path, "a folder has its name");
    if (!S_ISREG(status.st_mode))
        throw DamagedFile(path, "it is no regular file");
    if (status.st_size > largest)
        throw DamagedFile(path, QString("it holds %1 bytes, more than such a file ever does").arg(status.st_size));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(path, file.errorString());
    if (bytes.size() > largest)
        throw DamagedFile(path, "it grew while it was read");
    return bytes;
}

QString Folder::ReadText(const QString& name, qint64 largest) const
{
    return QString::fromUtf8(Read(name, largest));
}

void Folder::SetAside(const QString& name) const
{
    LaterWrites::Instance().Finish();
    const QString path = PathOf(name);
    const QString aside = PathOf(name + ".damaged");
    // A rename replaces a file, but not a folder.
    if (Calls().Rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0)
        throw FileError(path, "it cannot be set aside: " + qt_error_string(errno));
}

void Folder::RefuseThreads()
{
    PerRun<Threads>().refused = true;
}

void Folder::UseDiskCalls(DiskCalls* replacement)
{
    LaterWrites::Instance().Finish();
    standIn = replacement;
}

void Folder::Write(const QString& name, const QByteArray& bytes) const
{
    const FramePhases::Measured measured(FramePhases::Phase::Files, name);
    const QString path = PathOf(name);
    LaterWrites::Instance().Finish();
    WriteAtOnce(Calls(), path, bytes);
}

void Folder::WriteLater(const QString& name, QByteArray bytes, std::function<void(const FileError&)> failed,
                        std::function<void()> landed) const
{
    const FramePhases::Measured measured(FramePhases::Phase::Files, name);
    ChangeLater({{name, std::move(bytes)}}, std::move(failed), std::move(landed));
}

void Folder::ChangeLater(std::vector<Change> changes, std::function<void(const FileError&)> failed,
                         std::function<void()> landed) const
{
    const FramePhases::Measured measured(FramePhases::Phase::Files, changes.empty() ? root : changes.front().name);
    for (Change& change : changes)
        change.name = PathOf(change.name);
    LaterWrites::Instance().Add(std::move(changes), std::move(failed), std::move(landed));
}

void Folder::RemoveLater(const QString& name, std::function<void(const FileError&)> failed,
                         std::function<void()> landed) const
{
    ChangeLater({{name, std::nullopt}}, std::move(failed), std::move(landed));
}

void Folder::FinishWrites()
{
    LaterWrites::Instance().Finish();
}

void Folder::SyncWrittenFiles()
{
    const FramePhases::Measured measured(FramePhases::Phase::Files, "the sync");
    LaterWrites::Instance().Finish();
    Syncing.Raise();
}

void Folder::RemoveUnfinishedWrites() const
{
    LaterWrites::Instance().Finish();
    static const QRegularExpression unfinished(
        QString(R"(.\.[0-9A-Za-z]{%1}\Q%2\E$)").arg(randomLetters).arg(unfinishedEnding));
    // Links are not followed: what they lead to may be another's.
    QDirIterator files(PathOf("."), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (!unfinished.match(files.fileName()).hasMatch())
            continue;
        if (Calls().Unlink(QFile::encodeName(path).constData()) == 0)
            qInfo("Removed %s, left by a write that did not finish", qUtf8Printable(path)); // The log takes Qt's lines.
    }
}

void Folder::WriteText(const QString& name, const QString& text) const
{
    Write(name, text.toUtf8());
}

void Folder::Remove(const QString& name) const
{
    const FramePhases::Measured measured(FramePhases::Phase::Files, name);
    LaterWrites::Instance().Finish();
    RemoveAtOnce(Calls(), PathOf(name));
}

int DiskCalls::Open(const char* path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

ssize_t DiskCalls::Write(int handle, const char* bytes, size_t size)
{
    return ::write(handle, bytes, size);
}

int DiskCalls::Sync(int handle)
{
    return ::fsync(handle);
}

int DiskCalls::Close(int handle)
{
    return ::close(handle);
}

int DiskCalls::Rename(const char* from, const char* to)
{
    return ::rename(from, to);
}

int DiskCalls::Unlink(const char* path)
{
    return ::unlink(path);
}

int DiskCalls::MakeFolder(const char* path, mode_t mode)
{
    return ::mkdir(path, mode);
}

} // namespace Platform
