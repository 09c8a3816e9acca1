/*
 * Shadows the app's file calls and SQLite's in memory, to find out what a power cut could leave
 * behind. Writes, syncs and renames go to the real disk first and, once they succeed, change two
 * things that are tracked apart: the bytes of nodes, with `synced` as the part sure to survive,
 * and the list of name changes, of which the first `kept` are sure. `Look` then replays the
 * pending changes and notes losses. SQLite comes in through a registered VFS whose free functions
 * reach the model by the `following` pointer.
 */
#include "Tests/Support/ModelDisk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sqlite3.h>

#include <algorithm>
#include <set>

namespace Testing {
namespace {

// SQLite calls plain functions that carry no model with them, so they find it here. The
// constructor sets it and the destructor clears it, which is why only one model can exist at a
// time.
ModelDisk* following = nullptr;
sqlite3_vfs* systemFiles = nullptr;
sqlite3_vfs modelFiles{};

/// The database's file as the model knows it, followed in memory by the system's own.
struct ModelFile {
    // Has to stay the first member: SQLite reads the methods through a `sqlite3_file*`, and the
    // casts below turn that same pointer into a `ModelFile*`.
    sqlite3_file base;
    // An index into the model's nodes, or -1 for a file that it does not follow.
    int node;
};

// The system's own file object starts right behind the `ModelFile`, in the same block of memory.
// The constructor enlarges `szOsFile` to make room for it.
sqlite3_file* Real(sqlite3_file* file)
{
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(ModelFile));
}

int NodeOf(sqlite3_file* file)
{
    return reinterpret_cast<ModelFile*>(file)->node;
}

const sqlite3_io_methods& Methods(sqlite3_file* file)
{
    return *Real(file)->pMethods;
}

const sqlite3_io_methods modelMethods = {
    .iVersion = 3,
    .xClose = [](sqlite3_file* file) { return Methods(file).xClose(Real(file)); },
    .xRead = [](sqlite3_file* file, void* bytes, int size,
                sqlite3_int64 offset) { return Methods(file).xRead(Real(file), bytes, size, offset); },
    .xWrite =
        [](sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
            // The model hears of a write only after the real one has succeeded, so a failed write
            // leaves its bytes as they were. Truncating and syncing keep the same order.
            const int status = Methods(file).xWrite(Real(file), bytes, size, offset);
            if (status == SQLITE_OK)
                following->WriteAt(NodeOf(file), offset, static_cast<const char*>(bytes), size);
            return status;
        },
    .xTruncate =
        [](sqlite3_file* file, sqlite3_int64 size) {
            const int status = Methods(file).xTruncate(Real(file), size);
            if (status == SQLITE_OK)
                following->Truncate(NodeOf(file), size);
            return status;
        },
    .xSync =
        [](sqlite3_file* file, int flags) {
            const int status = Methods(file).xSync(Real(file), flags);
            if (status == SQLITE_OK)
                following->SyncFile(NodeOf(file));
            return status;
        },
    .xFileSize = [](sqlite3_file* file, sqlite3_int64* size) { return Methods(file).xFileSize(Real(file), size); },
    .xLock = [](sqlite3_file* file, int lock) { return Methods(file).xLock(Real(file), lock); },
    .xUnlock = [](sqlite3_file* file, int lock) { return Methods(file).xUnlock(Real(file), lock); },
    .xCheckReservedLock = [](sqlite3_file* file,
                             int* held) { return Methods(file).xCheckReservedLock(Real(file), held); },
    .xFileControl = [](sqlite3_file* file, int operation,
                       void* argument) { return Methods(file).xFileControl(Real(file), operation, argument); },
    .xSectorSize = [](sqlite3_file* file) { return Methods(file).xSectorSize(Real(file)); },
    .xDeviceCharacteristics = [](sqlite3_file* file) { return Methods(file).xDeviceCharacteristics(Real(file)); },
    .xShmMap = [](sqlite3_file* file, int region, int size, int extend,
                  void volatile** memory) { return Methods(file).xShmMap(Real(file), region, size, extend, memory); },
    .xShmLock = [](sqlite3_file* file, int offset, int count,
                   int flags) { return Methods(file).xShmLock(Real(file), offset, count, flags); },
    .xShmBarrier = [](sqlite3_file* file) { Methods(file).xShmBarrier(Real(file)); },
    .xShmUnmap = [](sqlite3_file* file, int remove) { return Methods(file).xShmUnmap(Real(file), remove); },
    .xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int size,
                 void** pages) { return Methods(file).xFetch(Real(file), offset, size, pages); },
    .xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset,
                   void* pages) { return Methods(file).xUnfetch(Real(file), offset, pages); },
};

int OpenFile(sqlite3_vfs* /*files*/, const char* name, sqlite3_file* file, int flags, int* openedFlags)
{
    auto* model = reinterpret_cast<ModelFile*>(file);
    // SQLite closes a file whose open failed only if its methods are set, so they stay null until
    // the real open has succeeded.
    model->base.pMethods = nullptr;
    model->node = -1;
    // Has to be asked before the open below, which may create the file and so hide that it is new.
    const bool existed = name && QFileInfo::exists(QString::fromUtf8(name));
    const int status = systemFiles->xOpen(systemFiles, name, Real(file), flags, openedFlags);
    if (status != SQLITE_OK)
        return status;
    model->base.pMethods = &modelMethods;
    // SQLite passes a null name for a temporary file. Its node stays -1, and the model ignores its
    // writes and syncs.
    if (name)
        following->Follow(QString::fromUtf8(name), !existed, model->node);
    return SQLITE_OK;
}

int DeleteFile(sqlite3_vfs* /*files*/, const char* name, int syncFolder)
{
    const int status = systemFiles->xDelete(systemFiles, name, syncFolder);
    if (status == SQLITE_OK)
        following->Removed(QString::fromUtf8(name));
    return status;
}

QString Clean(const char* path)
{
    return QDir::cleanPath(QFile::decodeName(path));
}

// The empty side of a change, as when a name is only made or only removed, yields an empty folder,
// which matches no folder that is synced.
QString FolderOf(const QString& path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).path();
}

} // namespace

ModelDisk::ModelDisk(const QString& folder) : root(QDir::cleanPath(QDir(folder).absolutePath()))
{
    QDirIterator found(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QFileInfo entry(found.next());
        Node node{.kind = entry.isSymLink() ? Node::Kind::Other
                          : entry.isDir()   ? Node::Kind::Folder
                          : entry.isFile()  ? Node::Kind::File
                                            : Node::Kind::Other};
        // What is found here counts as synced, with both copies equal. `whole` stays false, so
        // `Look` does not report these nodes, even if they change later.
        if (QFile file(entry.filePath()); node.kind == Node::Kind::File && file.open(QIODevice::ReadOnly))
            node.bytes = node.synced = file.readAll();
        keptNames[entry.filePath()] = Add(std::move(node));
    }
    names = keptNames;

    following = this;
    // Looked up before the model is registered as the default; afterwards the same call would
    // return the model, and its functions would call themselves.
    systemFiles = sqlite3_vfs_find(nullptr);
    modelFiles = *systemFiles;
    modelFiles.zName = "model";
    modelFiles.pNext = nullptr;
    // SQLite allocates this many bytes for a file. With a `ModelFile` of 16 bytes and a system
    // object of, say, 120, it sets aside 136, enough for both in a row.
    modelFiles.szOsFile = static_cast<int>(sizeof(ModelFile)) + systemFiles->szOsFile;
    modelFiles.xOpen = OpenFile;
    modelFiles.xDelete = DeleteFile;
    // The 1 makes it the default, so databases opened without naming a VFS go through the model.
    sqlite3_vfs_register(&modelFiles, 1);
}

ModelDisk::~ModelDisk()
{
    // Databases opened through the model have to be closed by now: their writes and syncs would go
    // through `following`, which is null from here on.
    sqlite3_vfs_unregister(&modelFiles);
    following = nullptr;
}

int ModelDisk::Open(const char* path, int flags, mode_t mode)
{
    const int handle = DiskCalls::Open(path, flags, mode);
    if (handle < 0)
        return handle;
    const QString name = Clean(path);
    if (!Inside(name))
        return handle;
    const std::scoped_lock lock(mutex);
    ++calls;
    // Handles of folders are kept apart, because syncing one makes names last, while syncing a
    // file makes bytes last.
    if ((flags & O_DIRECTORY) != 0) {
        folderHandles[handle] = name;
    } else if ((flags & O_CREAT) != 0 && (flags & O_EXCL) != 0) {
        // An exclusive create succeeds only for a name that did not exist, so the node starts
        // empty. Marking it `whole` is what puts it under the watch of `Look`.
        const int node = Add({.whole = true});
        handles[handle] = node;
        Record({}, name, node);
    } else if (const auto known = names.find(name); known != names.end()) {
        // The handle shares the node of the known name. A name the model does not know gets no
        // entry, and writes through its handle are not followed.
        handles[handle] = known->second;
    }
    Look();
    return handle;
}

ssize_t ModelDisk::Write(int handle, const char* bytes, size_t size)
{
    const ssize_t written = DiskCalls::Write(handle, bytes, size);
    if (written <= 0)
        return written;
    const std::scoped_lock lock(mutex);
    ++calls;
    // Only what was really written counts: when 60 of 100 bytes go through, 60 are appended. The
    // model takes it that writes through a handle add to the end of the file.
    if (const auto known = handles.find(handle); known != handles.end())
        nodes[known->second].bytes.append(bytes, written);
    Look();
    return written;
}

int ModelDisk::Sync(int handle)
{
    const int status = DiskCalls::Sync(handle);
    if (status != 0)
        return status;
    const std::scoped_lock lock(mutex);
    ++calls;
    // A snapshot: after 100 bytes, a sync and 20 more bytes, the node has 120 written and 100
    // synced until the next sync.
    if (const auto known = handles.find(handle); known != handles.end())
        nodes[known->second].synced = nodes[known->second].bytes;
    if (const auto folder = folderHandles.find(handle); folder != folderHandles.end())
        SyncFolder(folder->second);
    Look();
    return status;
}

int ModelDisk::Close(int handle)
{
    // The lock is held across the real close. The system may hand the same number out again at
    // once, and an `Open` on another thread can then register it only after the old entries are
    // gone.
    const std::scoped_lock lock(mutex);
    handles.erase(handle);
    folderHandles.erase(handle);
    return DiskCalls::Close(handle);
}

int ModelDisk::Rename(const char* from, const char* to)
{
    const int status = DiskCalls::Rename(from, to);
    if (status != 0)
        return status;
    const std::scoped_lock lock(mutex);
    ++calls;
    const QString source = Clean(from);
    if (Inside(source)) {
        // The new name takes over the same node, along with whatever in it is not synced yet.
        // Renaming does not make bytes last, and this is where a missing sync shows up. A source
        // that the model does not know gets a node of kind `Other`, which is never checked for
        // losses.
        const auto known = names.find(source);
        Record(source, Clean(to), known != names.end() ? known->second : Add({.kind = Node::Kind::Other}));
    }
    Look();
    return status;
}

int ModelDisk::Unlink(const char* path)
{
    const int status = DiskCalls::Unlink(path);
    // `Removed` takes the lock itself. Holding it here too would deadlock, as the mutex is not
    // recursive.
    if (status == 0)
        Removed(Clean(path));
    return status;
}

int ModelDisk::MakeFolder(const char* path, mode_t mode)
{
    const int status = DiskCalls::MakeFolder(path, mode);
    if (status != 0)
        return status;
    const std::scoped_lock lock(mutex);
    ++calls;
    if (const QString name = Clean(path); Inside(name))
        Record({}, name, Add({.kind = Node::Kind::Folder}));
    Look();
    return status;
}

std::vector<ModelDisk::Loss> ModelDisk::Losses() const
{
    const std::scoped_lock lock(mutex);
    return losses;
}

int ModelDisk::Calls() const
{
    const std::scoped_lock lock(mutex);
    return calls;
}

void ModelDisk::CutInto(const QString& folder) const
{
    const std::scoped_lock lock(mutex);
    // Goes by `names`, with pending changes included, but writes only `synced`. A file that was
    // renamed without a sync therefore comes out under its new name with its old or missing bytes.
    for (const auto& [path, index] : names) {
        const Node& node = nodes[index];
        // The rest of the path keeps its leading slash: with the root "/t/a", the path "/t/a/b/c"
        // and the folder "/x", the target is "/x/b/c".
        const QString target = folder + path.mid(root.size());
        if (node.kind == Node::Kind::Folder)
            QDir().mkpath(target);
        if (node.kind != Node::Kind::File)
            continue;
        QDir().mkpath(QFileInfo(target).path());
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly) || file.write(node.synced) != node.synced.size())
            throw std::runtime_error("Cannot write " + target.toStdString());
    }
}

void ModelDisk::Follow(const QString& path, bool created, int& file)
{
    const std::scoped_lock lock(mutex);
    ++calls;
    const QString name = QDir::cleanPath(path);
    if (!Inside(name)) {
        // An existing file keeps its node across opens. One that was just created gets a fresh,
        // empty node, so a journal that was deleted and made again does not inherit old bytes.
        file = -1;
    } else if (const auto known = names.find(name); !created && known != names.end()) {
        file = known->second;
    } else {
        file = Add({});
        Record({}, name, file);
    }
    Look();
}

void ModelDisk::WriteAt(int file, qint64 offset, const char* bytes, qsizetype size)
{
    if (file < 0)
        return;
    const std::scoped_lock lock(mutex);
    ++calls;
    QByteArray& held = nodes[file].bytes;
    // Writing past the end fills the gap with zeros, as a file system does: 2 bytes at offset 6 of
    // a 4-byte file make it 8 long, with bytes 4 and 5 zero.
    if (held.size() < offset + size)
        held.resize(offset + size, '\0');
    std::copy_n(bytes, size, held.begin() + offset);
    Look();
}

void ModelDisk::Truncate(int file, qint64 size)
{
    if (file < 0)
        return;
    const std::scoped_lock lock(mutex);
    ++calls;
    nodes[file].bytes.resize(size, '\0');
    Look();
}

void ModelDisk::SyncFile(int file)
{
    if (file < 0)
        return;
    const std::scoped_lock lock(mutex);
    ++calls;
    // Covers the bytes alone. The file's name stays pending until a folder's sync reaches it.
    nodes[file].synced = nodes[file].bytes;
    Look();
}

void ModelDisk::Removed(const QString& path)
{
    const std::scoped_lock lock(mutex);
    ++calls;
    const QString name = QDir::cleanPath(path);
    if (Inside(name) && names.contains(name))
        Record(name, {}, -1);
    Look();
}

// The slash keeps out neighbours that share the beginning: under "/t/data", "/t/data/x" is inside,
// but "/t/database/x" and the root itself are not.
bool ModelDisk::Inside(const QString& path) const
{
    return path.startsWith(root + '/');
}

// Nodes are referred to by index, since growing the vector moves them. None is ever removed, so an
// index stays valid for the model's lifetime.
int ModelDisk::Add(Node node)
{
    nodes.push_back(std::move(node));
    return static_cast<int>(nodes.size()) - 1;
}

void ModelDisk::Apply(const Change& change, Names& state) const
{
    // The old name goes before the new one is set. In a rename, the new name then simply replaces
    // the entry it may have had.
    if (!change.removed.isEmpty())
        state.erase(change.removed);
    if (!change.added.isEmpty())
        state[change.added] = change.node;
}

void ModelDisk::Record(QString removed, QString added, int node)
{
    // `names` always equals `keptNames` with the changes from `kept` onwards applied. Changing
    // `names` anywhere but here would break that.
    changes.push_back({std::move(removed), std::move(added), node});
    Apply(changes.back(), names);
}

void ModelDisk::SyncFolder(const QString& folder)
{
    // With pending changes in the folders a, b, a, b, syncing a finds the third as the last of its
    // own and keeps the first three, the one in b included. The fourth stays pending. If the
    // folder has no pending change, `last` stays -1 and nothing is kept.
    qsizetype last = -1;
    for (qsizetype change = kept; change < static_cast<qsizetype>(changes.size()); ++change) {
        if (FolderOf(changes[change].removed) == folder || FolderOf(changes[change].added) == folder)
            last = change;
    }
    // The journal keeps its changes in their order: the folder's are kept with all that came before them.
    for (; kept <= last; ++kept)
        Apply(changes[kept], keptNames);
}

void ModelDisk::Look()
{
    // Starts with what is certain and adds the pending changes in order, since a cut may fall
    // after any of them. Two pending changes make three states to look at.
    Names state = keptNames;
    Look(state);
    for (qsizetype change = kept; change < static_cast<qsizetype>(changes.size()); ++change) {
        Apply(changes[change], state);
        Look(state);
    }
}

void ModelDisk::Look(const Names& state)
{
    static const QLatin1StringView unfinished(".unfinished");
    for (const auto& [path, index] : state) {
        const Node& node = nodes[index];
        // Names with the ending above may hold partial bytes. The check bites once such a file
        // gets its final name: 10 bytes renamed without a sync are noted as 10 written and 0 kept.
        if (node.kind != Node::Kind::File || !node.whole || node.synced == node.bytes || path.endsWith(unfinished) ||
            !Visible(state, path, root))
            continue;
        // The same loss would turn up again after later calls and in further states. It is noted
        // once, with the number of the call that first brought it about.
        const bool known = std::ranges::any_of(losses, [&](const Loss& loss) {
            return loss.name == path && loss.written == node.bytes.size() && loss.kept == node.synced.size();
        });
        if (!known)
            losses.push_back({calls, path, node.bytes.size(), node.synced.size()});
    }
}

bool ModelDisk::Visible(const Names& state, const QString& path, const QString& root)
{
    // A file cannot be reached after a cut if the entry of a folder above it is gone. For "/r/a/f"
    // under the root "/r", only "/r/a" is looked up; the root itself is taken as present.
    for (QString folder = FolderOf(path); folder.startsWith(root + '/'); folder = FolderOf(folder)) {
        if (!state.contains(folder))
            return false;
    }
    return true;
}

} // namespace Testing
