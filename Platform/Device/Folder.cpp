#include "Platform/Device/Folder.h"

#include "Platform/Engine/FramePhases.h"
#include "Platform/Engine/PerRun.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QObject>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <deque>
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

/// Brings written files and their entries in their folders onto the disk itself, one name after another, whenever
/// the app asks for it. A killed app loses nothing that has reached the system; only a power cut would. Syncing while
/// frames are busy would cost them dearly: on a busy disk a sync holds the file system's journal for a good part of a
/// second, and the next rename in the frame waits for it; even a screen at rest may be touched at any moment. So the
/// app asks when it is paused, loses focus or quits: when it leaves the screen, which is also when a phone may stop
/// it. A thread of its own, rather than Qt's, needs no file handles to start; where the system refuses any thread,
/// the files are synced at once.
class DiskSync {
public:
    static DiskSync& Instance()
    {
        static DiskSync sync;
        return sync;
    }

    void Add(const QString& path)
    {
        const QByteArray name = QFile::encodeName(path);
        const std::scoped_lock lock(mutex);
        if (std::ranges::find(queue, name) == queue.end())
            queue.push_back(name);
    }

    void Start()
    {
        {
            const std::scoped_lock lock(mutex);
            if (queue.empty())
                return;
            requested = true;
        }
        if (!worker.joinable()) {
            try {
                worker = StartThread([this](const std::stop_token& stop) { Run(stop); });
            } catch (const std::exception& refusal) { // Refused, or no memory for its state.
                WarnOfNoThread(refusal);
                SyncQueued();
                return;
            }
        }
        asked.notify_one();
    }

    DiskSync(const DiskSync&) = delete;
    DiskSync& operator=(const DiskSync&) = delete;
    // A running thread syncs what is queued once it is stopped; without one, that is done here.
    ~DiskSync()
    {
        if (!worker.joinable())
            SyncQueued();
    }

private:
    DiskSync() = default;

    void SyncQueued()
    {
        std::unique_lock lock(mutex);
        while (!queue.empty()) {
            const QByteArray name = queue.front();
            queue.pop_front();
            lock.unlock();
            Sync(name);
            lock.lock();
        }
        requested = false;
    }

    void Run(const std::stop_token& stop)
    {
        // Once asked to stop, it still syncs what is queued.
        while (true) {
            {
                std::unique_lock lock(mutex);
                if (!asked.wait(lock, stop, [this] { return requested; }) && queue.empty())
                    return;
            }
            SyncQueued();
        }
    }

    static void Sync(const QByteArray& name)
    {
        // Whatever has taken the name meanwhile, a pipe is not to hold up the thread.
        const int handle = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (handle < 0)
            return; // Replaced or removed meanwhile: whatever took its place is queued itself.
        if (::fsync(handle) != 0)
            qWarning("%s may not have reached the disk", name.constData()); // The log takes Qt's warnings.
        ::close(handle);
    }

    std::mutex mutex;
    std::condition_variable_any asked;
    std::deque<QByteArray> queue;
    bool requested = false;
    /// Started when it is first asked for, so that an app that the system refuses it can still start.
    std::jthread worker;
};

void WriteAtOnce(const QString& path, const QByteArray& bytes);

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

    void Add(QString path, QByteArray bytes, Failed failed, Landed landed)
    {
        std::unique_lock lock(mutex);
        jobs.push_back({std::move(path), std::move(bytes), std::move(failed), std::move(landed), &Courier()});
        if (writing)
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

private:
    class FailureCourier;

    struct Job {
        QString path;
        QByteArray bytes;
        Failed failed;
        Landed landed;
        FailureCourier* courier;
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

    // The writes of an app that is ending are synced as well: the syncing thread is to outlive this one.
    LaterWrites() { DiskSync::Instance(); }

    static FailureCourier& Courier() { return PerRun<FailureCourier>(); }

    void Run()
    {
        std::unique_lock lock(mutex);
        while (!jobs.empty()) {
            Job job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            std::optional<FileError> error;
            try {
                WriteAtOnce(job.path, job.bytes);
            } catch (const FileError& fault) {
                error = fault;
            } catch (const std::exception& fault) {
                error = FileError(job.path, fault.what());
            }
            lock.lock();
            if (error)
                job.courier->Post([error = *error, failed = std::move(job.failed)] { failed(error); });
            else if (job.landed)
                job.courier->Post(std::move(job.landed));
        }
        writing = false;
        done.notify_all();
    }

    std::mutex mutex;
    std::condition_variable done;
    std::deque<Job> jobs;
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

void WriteAtOnce(const QString& path, const QByteArray& bytes)
{
    if (!QFileInfo(path).dir().mkpath("."))
        throw FileError(path, "its folder cannot be created");
    const QFileInfo existing(path);
    if (existing.isDir())
        throw FileError(path, "a folder has its name");
    if (existing.exists() && !existing.isWritable())
        throw FileError(path, "the file is read-only");

    // Written beside it and renamed over it, so that whoever reads it, even after a kill, finds all the old bytes or
    // all the new ones.
    QTemporaryFile file(path + ".XXXXXX");
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        throw FileError(path, file.errorString());
    if (::fchmod(file.handle(), ModeFor(path)) != 0)
        throw FileError(path, qt_error_string(errno));
    file.close();
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        throw FileError(path, qt_error_string(errno));
    file.setAutoRemove(false);
    DiskSync::Instance().Add(path);
    DiskSync::Instance().Add(existing.absolutePath());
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
    const FramePhases::Measured measured(FramePhases::Phase::Files, name);
    LaterWrites::Instance().Finish();
    return QFileInfo(PathOf(name)).isFile();
}

QStringList Folder::Files() const
{
    const FramePhases::Measured measured(FramePhases::Phase::Files, root);
    LaterWrites::Instance().Finish();
    const QDir folder(PathOf("."));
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
    LaterWrites::Instance().Finish();
    const QString path = PathOf(name);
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
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0)
        throw FileError(path, "it cannot be set aside: " + qt_error_string(errno));
}

void Folder::RefuseThreads()
{
    PerRun<Threads>().refused = true;
}

void Folder::Write(const QString& name, const QByteArray& bytes) const
{
    const FramePhases::Measured measured(FramePhases::Phase::Files, name);
    const QString path = PathOf(name);
    LaterWrites::Instance().Finish();
    WriteAtOnce(path, bytes);
}

void Folder::WriteLater(const QString& name, QByteArray bytes, std::function<void(const FileError&)> failed,
                        std::function<void()> landed) const
{
    const FramePhases::Measured measured(FramePhases::Phase::Files, name);
    LaterWrites::Instance().Add(PathOf(name), std::move(bytes), std::move(failed), std::move(landed));
}

void Folder::FinishWrites()
{
    LaterWrites::Instance().Finish();
}

void Folder::SyncWrittenFiles()
{
    const FramePhases::Measured measured(FramePhases::Phase::Files, "the sync");
    LaterWrites::Instance().Finish();
    DiskSync::Instance().Start();
}

void Folder::WriteText(const QString& name, const QString& text) const
{
    Write(name, text.toUtf8());
}

void Folder::Remove(const QString& name) const
{
    const FramePhases::Measured measured(FramePhases::Phase::Files, name);
    LaterWrites::Instance().Finish();
    QFile file(PathOf(name));
    if (file.exists() && !file.remove())
        throw FileError(file.fileName(), file.errorString());
}

} // namespace Platform
