#pragma once

#include "Platform/Data/EnumNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

namespace Testing {

/// What can have the name of a saved file without being a file that holds one: a reader that takes it for one waits
/// for ever, or fills the memory.
NAMED_ENUM(StandIn, Pipe, LinkToEndlessDevice, HugeSparseFile);

/// Takes no room on the disk, since it holds nothing.
inline constexpr qint64 hugeSparseSize = 3LL << 30;

/// Puts one at `path`, in place of what is there. False when it cannot be made.
inline bool PutStandIn(StandIn kind, const QString& path)
{
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).path());
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case StandIn::Pipe: return ::mkfifo(name.constData(), 0600) == 0;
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
    case StandIn::LinkToEndlessDevice: return S_ISLNK(status.st_mode);
    case StandIn::HugeSparseFile: break;
    }
    return S_ISREG(status.st_mode) && status.st_size == hugeSparseSize &&
           static_cast<qint64>(status.st_blocks) * blockSize < hugeSparseSize / 2;
}

} // namespace Testing
