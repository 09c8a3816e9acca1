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
#include <thread>
#include <utility>
#include <vector>

namespace Platform {
namespace {

/// Brings written files and their entries in their folders onto the disk itself, one name after another, whenever
/// the app asks for it. A killed app loses nothing that has reached the system; only a power cut would. Syncing while
/// frames are busy would cost them dearly: on a busy disk a sync holds the file system's journal for a good part of a
/// second, and the next rename in the frame waits for it; even a screen at rest may be touched at any moment. So the
/// app asks when it is paused, loses focus or quits: when it leaves the screen, which is also when a phone may stop
/// it. A thread of its own, rather than Qt's, needs no file handles to start.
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
        asked.notify_one();
    }

private:
    DiskSync() = default;

    void Run(const std::stop_token& stop)
    {
        std::unique_lock lock(mutex);
        // Once asked to stop, it still syncs what is queued.
        while (asked.wait(lock, stop, [this] { return requested; }) || !queue.empty()) {
            while (!queue.empty()) {
                const QByteArray name = queue.front();
                queue.pop_front();
                lock.unlock();
                Sync(name);
                lock.lock();
            }
            requested = false;
        }
    }

    static void Sync(const QByteArray& name)
    {
        const int handle = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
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
    std::jthread worker{[this](const std::stop_token& stop) { Run(stop); }};
};

void WriteAtOnce(const QString& path, const QByteArray& bytes);

/// Carries out `Folder::WriteLater`, one write after another, and hands failures back to the thread that asked.
///
/// Its thread lives only while there is something to write, so that it takes the rights of the thread that hands it
/// work now rather than of the one that did so first.
class LaterWrites {
public:
    using Failed = std::function<void(const FileError&)>;

    static LaterWrites& Instance()
    {
        static LaterWrites writes;
        return writes;
    }

    void Add(QString path, QByteArray bytes, Failed failed)
    {
        std::unique_lock lock(mutex);
        jobs.push_back({std::move(path), std::move(bytes), std::move(failed), &Courier()});
        if (writing)
            return;
        writing = true;
        lock.unlock();
        if (worker.joinable())
            worker.join(); // It has ended, or is about to.
        worker = std::jthread([this] { Run(); });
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
        FailureCourier* courier;
    };

    /// Lives on the asking thread for one run, and calls the failure handlers there. Failures that have not been
    /// delivered when the run ends go with it, as do the objects that asked.
    class FailureCourier : public QObject {
    public:
        FailureCourier() = default;
        FailureCourier(const FailureCourier&) = delete;
        FailureCourier& operator=(const FailureCourier&) = delete;
        ~FailureCourier() override { LaterWrites::Instance().Finish(); }

        void Deliver()
        {
            std::vector<std::pair<FileError, Failed>> arrived;
            {
                const std::scoped_lock lock(LaterWrites::Instance().mutex);
                arrived = std::exchange(failures, {});
            }
            for (const auto& [error, failed] : arrived)
                failed(error);
        }

        /// Under the lock of the writes.
        void Post(FileError error, Failed failed)
        {
            failures.emplace_back(std::move(error), std::move(failed));
            QMetaObject::invokeMethod(this, &FailureCourier::Deliver, Qt::QueuedConnection);
        }

    private:
        std::vector<std::pair<FileError, Failed>> failures;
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
                job.courier->Post(*error, std::move(job.failed));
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
    struct stat existing{};
    if (::stat(QFile::encodeName(path).constData(), &existing) == 0)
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

QByteArray Folder::Read(const QString& name) const
{
    const FramePhases::Measured measured(FramePhases::Phase::Files, name);
    LaterWrites::Instance().Finish();
    if (QFileInfo(PathOf(name)).isDir())
        throw FileError(PathOf(name), "a folder has its name");
    QFile file(PathOf(name));
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(file.fileName(), file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(file.fileName(), file.errorString());
    return bytes;
}

QString Folder::ReadText(const QString& name) const
{
    return QString::fromUtf8(Read(name));
}

void Folder::Write(const QString& name, const QByteArray& bytes) const
{
    const FramePhases::Measured measured(FramePhases::Phase::Files, name);
    const QString path = PathOf(name);
    LaterWrites::Instance().Finish();
    WriteAtOnce(path, bytes);
}

void Folder::WriteLater(const QString& name, QByteArray bytes, std::function<void(const FileError&)> failed) const
{
    const FramePhases::Measured measured(FramePhases::Phase::Files, name);
    LaterWrites::Instance().Add(PathOf(name), std::move(bytes), std::move(failed));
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
