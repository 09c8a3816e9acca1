#pragma once

#include "Platform/Device/Folder.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <mutex>
#include <vector>

namespace Testing {

/// The disk under the app's own calls, both the folder's and those of the local store's database, as a power cut
/// leaves it. Each call is carried out on the real disk, and the model follows what it brings onto the disk for good:
/// a file's bytes only once the file is synced, and the entries of folders in the order of the calls, each of them
/// for certain only once its folder is synced, as a journaling file system without a safeguard for replaced files
/// keeps them. After every call it looks at each state that a cut could leave, and notes each name that would then
/// hold bytes that never reached the disk.
///
/// One at a time, for the files under one folder.
class ModelDisk : public Platform::DiskCalls {
public:
    /// What is under `root` already is taken as on the disk for good. From now on, the app's files and its database
    /// go through the model, until it is destroyed.
    explicit ModelDisk(const QString& root);
    ModelDisk(const ModelDisk&) = delete;
    ModelDisk& operator=(const ModelDisk&) = delete;
    ~ModelDisk() override;

    int Open(const char* path, int flags, mode_t mode) override;
    ssize_t Write(int handle, const char* bytes, size_t size) override;
    int Sync(int handle) override;
    int Close(int handle) override;
    int Rename(const char* from, const char* to) override;
    int Unlink(const char* path) override;
    int MakeFolder(const char* path, mode_t mode) override;

    /// A file, written whole by the folder, that a cut after call `call` could leave holding fewer bytes than it was
    /// given.
    struct Loss {
        int call = 0;
        QString name;
        qsizetype written = 0;
        qsizetype kept = 0;
    };
    [[nodiscard]] std::vector<Loss> Losses() const;
    [[nodiscard]] int Calls() const;

    /// Writes into `folder`, which must be empty, what a cut now would leave at worst: every entry that any call has
    /// made or removed, with only the bytes that were synced.
    void CutInto(const QString& folder) const;

    /// For the database's stand-in of the system's calls.
    void Follow(const QString& path, bool created, int& file);
    void WriteAt(int file, qint64 offset, const char* bytes, qsizetype size);
    void Truncate(int file, qint64 size);
    void SyncFile(int file);
    void Removed(const QString& path);

private:
    struct Node {
        enum class Kind { File, Folder, Other } kind = Kind::File;
        QByteArray bytes;
        QByteArray synced;
        /// Written whole by the folder, which promises the old bytes or the new ones after a cut.
        bool whole = false;
    };
    /// One change of the folders' entries: a name made, removed or renamed.
    struct Change {
        QString removed;
        QString added;
        int node = -1;
    };
    using Names = std::map<QString, int>;

    [[nodiscard]] bool Inside(const QString& path) const;
    int Add(Node node);
    void Apply(const Change& change, Names& names) const;
    void Record(QString removed, QString added, int node);
    void SyncFolder(const QString& folder);
    /// Under the lock, after every call.
    void Look();
    void Look(const Names& names);
    [[nodiscard]] static bool Visible(const Names& names, const QString& path, const QString& root);

    QString root;
    mutable std::mutex mutex;
    std::vector<Node> nodes;
    std::map<int, int> handles;
    std::map<int, QString> folderHandles;
    std::vector<Change> changes;
    /// Those of the first `kept` changes are on the disk for good.
    Names keptNames;
    qsizetype kept = 0;
    Names names;
    std::vector<Loss> losses;
    int calls = 0;
};

} // namespace Testing
