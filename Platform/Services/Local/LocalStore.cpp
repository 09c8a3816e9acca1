#include "Platform/Services/Local/LocalStore.h"

#include "Platform/Device/Device.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/PerRun.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUuid>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <utility>

namespace Platform::LocalStore {
namespace {

struct Keeping {
    bool nothing = false;
    bool diskIsFull = false;
};

void KeepNothingFromNowOn(bool diskIsFull)
{
    Keeping& keeping = PerRun<Keeping>();
    if (std::exchange(keeping.nothing, true))
        return;
    keeping.diskIsFull = diskIsFull;
    SavingFailed.Raise();
}

/// Keeps the file for this connection alone: a second run of the app on the same folder is refused at its start. The
/// exclusive mode also keeps the index of the write-ahead log in this process's memory, not in a file that is mapped
/// into it, where a file cut short or made unwritable by someone else would kill the process at the next write.
///
/// Nothing else in the process may open the file: closing any descriptor of it drops every lock the process holds on
/// it.
void Claim(SqliteDatabase& database)
{
    database.Execute("PRAGMA locking_mode = EXCLUSIVE");
    // An empty transaction takes the lock that the first write would take, and holds it from now on.
    database.Execute("BEGIN EXCLUSIVE");
    database.Execute("COMMIT");
}

SqliteDatabase Open(const QString& path)
{
    // Before the claim, which gives an empty file its first page.
    const bool empty = QFileInfo(path).isFile() && QFileInfo(path).size() == 0;
    SqliteDatabase database(path);
    Claim(database);
    if (empty) {
        // A log beside an empty file is left from another database, and would be replayed into this one.
        Log::Warning(path + " is damaged, and the local services start afresh: the file is empty");
        for (const char* suffix : {"-wal", "-shm"})
            QFile::remove(path + suffix);
    }
    if (const QString verdict = database.Execute("PRAGMA quick_check(1)").at(0).at(0); verdict != "ok")
        throw DamagedDatabase(verdict.toStdString());
    database.GoOnInMemoryWhenTheDiskRefuses([path](const QString& reason) {
        Log::Warning(path + " takes no more, and the local services keep nothing of this run: " + reason);
        KeepNothingFromNowOn(/*diskIsFull=*/true);
    });
    // Reports are written in the middle of frames, which must not wait for the disk: a commit only adds to the
    // write-ahead log, unsynced, and the log is synced when it is carried over into the file, which is done when the
    // app leaves the screen (`Folder::Syncing`). A power cut takes back at most what was changed since then, and
    // never leaves the file damaged, as it could without any sync.
    database.Execute("PRAGMA journal_mode = WAL");
    database.Execute("PRAGMA synchronous = NORMAL");
    // The journals are written far more than read, and the system keeps the file's pages anyway: without a bound of
    // its own, SQLite would hold up to 2 MiB of them, a little more with each game, until the journals are full.
    database.Execute("PRAGMA cache_size = -256");
    database.Execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT)");
    database.Execute("CREATE TABLE IF NOT EXISTS journals (journal TEXT, position INTEGER, time INTEGER, name TEXT, "
                     "details TEXT, PRIMARY KEY (journal, position))");
    database.Execute("CREATE TABLE IF NOT EXISTS documents (project TEXT, collection TEXT, id TEXT, fields TEXT, "
                     "published TEXT, PRIMARY KEY (project, collection, id))");
    database.Execute("CREATE TABLE IF NOT EXISTS notifications (id INTEGER PRIMARY KEY, fields TEXT)");
    return database;
}

/// Leaves the damaged file as "<name>.damaged", as every saved file does, so that what it still holds can be looked
/// into. What has not reached it from its write-ahead log is lost with the log.
void KeepAside(const QString& path)
{
    const QString damaged = path + ".damaged";
    QFile::remove(damaged);
    if (QFileInfo(path).size() > 0 && !QFile::rename(path, damaged))
        Log::Warning(path + " could not be kept aside as " + damaged);
}

/// A damaged file would otherwise keep every service from working, run after run.
SqliteDatabase OpenOrReplace(const QString& path)
{
    try {
        // A pipe would never answer, and whatever a device such as /dev/zero is given would be lost.
        if (const QFileInfo file(path); file.exists() && !file.isFile() && !file.isDir())
            throw DamagedDatabase("it is no regular file");
        return Open(path);
    } catch (const DamagedDatabase& damage) {
        Log::Warning(path + " is damaged, and the local services start afresh: " + damage.what());
        KeepAside(path);
        for (const char* suffix : {"", "-wal", "-shm"})
            Device::Data().Remove(QString(fileName) + suffix);
        return Open(path);
    }
}

/// A file that is sound but cannot be used now, as on a full disk, is left for the next run. One that another run
/// holds is that run's.
SqliteDatabase OpenOrImprovise()
{
    const QString path = Device::Data().PathOf(fileName);
    try {
        return OpenOrReplace(path);
    } catch (const DatabaseInUse& inUse) {
        throw DataFolderInUse(Device::Setup().dataFolder.toStdString() +
                              " is in use by another run of the app: " + inUse.what());
    } catch (const std::runtime_error& error) {
        Log::Warning(path + " cannot be used, and the local services keep nothing of this run: " + error.what());
        // The player is told, as when the disk stops taking the store's writes later in the run.
        KeepNothingFromNowOn(/*diskIsFull=*/dynamic_cast<const DiskFull*>(&error) != nullptr);
        return Open(":memory:");
    }
}

/// Keeps the data folder itself for this run alone, until the process ends, however it ends. The store's own lock
/// does as much while the store lives in its file, but one that cannot be opened, and lives in memory alone from the
/// start, holds none. Closing other descriptors of the folder, as listing it does, keeps this lock.
class FolderLock {
public:
    FolderLock()
        : handle(::open(QFile::encodeName(Device::Setup().dataFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        // Where the folder or its file system takes no lock, the store's own is all there is.
        if (handle >= 0 && ::flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            ::close(handle);
            throw InUse();
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock()
    {
        if (handle >= 0)
            ::close(handle);
    }

    static DataFolderInUse InUse()
    {
        return DataFolderInUse(Device::Setup().dataFolder.toStdString() + " is in use by another run of the app");
    }

private:
    int handle;
};

/// Keeps the data folder's path for this run alone, as `FolderLock` keeps the folder: a folder deleted and made anew
/// under a running game is another one, which that lock does not cover, while the running game goes on saving under
/// the same path. The name of an abstract socket is held by the process that binds it until it ends, however it ends,
/// and leaves no file behind.
class PathLock {
public:
    PathLock() : handle(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        const QString path = QDir::cleanPath(QFileInfo(Device::Setup().dataFolder).absoluteFilePath());
        const QByteArray name =
            "data-folder-" + QCryptographicHash::hash(QFile::encodeName(path), QCryptographicHash::Sha256).toHex();
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The first byte stays zero, which makes the name abstract.
        std::ranges::copy(name, std::begin(address.sun_path) + 1);
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
        // Where no socket can be had, the folder's lock is all there is.
        if (handle >= 0 && ::bind(handle, reinterpret_cast<const sockaddr*>(&address), length) != 0 &&
            errno == EADDRINUSE) {
            ::close(handle);
            throw FolderLock::InUse();
        }
    }
    PathLock(const PathLock&) = delete;
    PathLock& operator=(const PathLock&) = delete;
    ~PathLock()
    {
        if (handle >= 0)
            ::close(handle);
    }

private:
    int handle;
};

/// A frame can add dozens of journal entries, as at the end of a game. Alone, each would be a transaction of its own,
/// with its locks and its writes to the log; so those of one pass of the event loop share one.
class Connection {
public:
    Connection()
    {
        // Only now that no other run can be writing to the folder.
        Device::Data().RemoveUnfinishedWrites();
        Folder::Syncing.Subscribe(&timerContext, [this] { Sync(); });
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { EndBatch(); }

    SqliteDatabase& ForBatch()
    {
        if (!batchOpen && QCoreApplication::instance()) {
            database.Execute("BEGIN");
            batchOpen = true;
            QTimer::singleShot(0, &timerContext, [this] { EndBatch(); });
        }
        return database;
    }

    /// Any other statement comes after the batch, so that its failures are its own.
    SqliteDatabase& Alone()
    {
        EndBatch();
        return database;
    }

private:
    void Sync()
    {
        try {
            Alone().Execute("PRAGMA wal_checkpoint(PASSIVE)");
        } catch (const std::runtime_error& error) {
            Log::Warning(QString("What the local services changed may not have reached the disk: ") + error.what());
        }
    }

    void EndBatch()
    {
        if (!std::exchange(batchOpen, false))
            return;
        try {
            database.Execute("COMMIT");
        } catch (const std::runtime_error&) {
            // The journal entries go unnoticed, as a lost report would.
            try {
                database.Execute("ROLLBACK");
            } catch (const std::runtime_error&) {
            }
        }
    }

    FolderLock folderLock;
    PathLock pathLock;
    SqliteDatabase database = OpenOrImprovise();
    bool batchOpen = false;
    QObject timerContext;
};

} // namespace

void Claim()
{
    PerRun<Connection>();
}

bool KeepsNothing()
{
    return PerRun<Keeping>().nothing;
}

bool TheDiskIsFull()
{
    return PerRun<Keeping>().diskIsFull;
}

SqliteDatabase& Database()
{
    return PerRun<Connection>().Alone();
}

std::optional<QString> Value(const QString& key)
{
    const auto rows = Database().Execute("SELECT value FROM settings WHERE key = ?", {key});
    return rows.empty() ? std::nullopt : std::optional(rows.front().front());
}

void SetValue(const QString& key, const QString& value)
{
    Database().Execute("INSERT OR REPLACE INTO settings VALUES (?, ?)", {key, value});
}

QString Identifier(const QString& key)
{
    if (const std::optional<QString> stored = Value(key))
        return *stored;
    QString drawn = QUuid::createUuid().toString(QUuid::Id128);
    SetValue(key, drawn);
    return drawn;
}

void Record(const QString& journal, const QString& name, const JsonTree& details)
{
    const auto time = std::chrono::system_clock::to_time_t(Clock::UtcNow());
    try {
        SqliteDatabase& database = PerRun<Connection>().ForBatch();
        database.Execute(
            "INSERT INTO journals SELECT ?1, IFNULL(MAX(position), 0) + 1, ?2, ?3, ?4 FROM journals WHERE journal = ?1",
            {journal, QString::number(time), name, JsonText(details)});
        database.Execute("DELETE FROM journals WHERE journal = ?1 AND "
                         "position <= (SELECT MAX(position) FROM journals WHERE journal = ?1) - ?2",
                         {journal, QString::number(journalCapacity)});
    } catch (const std::runtime_error&) {
        // Logging this would come straight back here, through the crash reporter.
    }
}

std::vector<JournalEntry> Journal(const QString& journal)
{
    std::vector<JournalEntry> entries;
    for (const auto& row :
         Database().Execute("SELECT name, details FROM journals WHERE journal = ? ORDER BY position", {journal}))
        entries.push_back({row[0], ParseJson(row[1])});
    return entries;
}

} // namespace Platform::LocalStore
