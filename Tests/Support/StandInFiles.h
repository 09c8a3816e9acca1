#pragma once

#include "Platform/Data/EnumNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <iterator>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace Testing {

/// What can have the name of a saved file without being a file that holds one: a reader that takes it for one waits
/// for ever, or fills the memory.
NAMED_ENUM(StandIn, Pipe, Socket, LinkToEndlessDevice, HugeSparseFile);

/// Takes no room on the disk, since it holds nothing.
inline constexpr qint64 hugeSparseSize = 3LL << 30;

/// A socket's own path may hold only some hundred bytes, so it is made in a short folder and moved into place.
inline bool PutSocket(const QByteArray& path)
{
    QByteArray folder = QFile::encodeName(QDir::tempPath() + "/socket-XXXXXX");
    if (!::mkdtemp(folder.data()))
        return false;
    const QByteArray made = folder + "/s";
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    if (made.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
        return false;
    std::copy(made.begin(), made.end(), std::begin(address.sun_path));
    const int handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = handle >= 0 && ::bind(handle, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    if (handle >= 0)
        ::close(handle);
    const bool moved = bound && ::rename(made.constData(), path.constData()) == 0;
    ::unlink(made.constData());
    ::rmdir(folder.constData());
    return moved;
}

/// Puts one at `path`, in place of what is there. False when it cannot be made.
inline bool PutStandIn(StandIn kind, const QString& path)
{
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).path());
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case StandIn::Pipe: return ::mkfifo(name.constData(), 0600) == 0;
    case StandIn::Socket: return PutSocket(name);
    case StandIn::LinkToEndlessDevice: return ::symlink("/dev/zero", name.constData()) == 0;
    case StandIn::HugeSparseFile: break;
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(hugeSparseSize);
}

/// Whether `path` holds that very thing, rather than what reading it gave.
inline bool HoldsStandIn(StandIn kind, const QString& path)
{
    struct stat status{};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    constexpr qint64 blockSize = 512;
    switch (kind) {
    case StandIn::Pipe: return S_ISFIFO(status.st_mode);
    case StandIn::Socket: return S_ISSOCK(status.st_mode);
    case StandIn::LinkToEndlessDevice: return S_ISLNK(status.st_mode);
    case StandIn::HugeSparseFile: break;
    }
    return S_ISREG(status.st_mode) && status.st_size == hugeSparseSize &&
           static_cast<qint64>(status.st_blocks) * blockSize < hugeSparseSize / 2;
}

} // namespace Testing
