#include "Platform/Device/Folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Platform {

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
    return QFileInfo(PathOf(name)).isFile();
}

QStringList Folder::Files() const
{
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
    const QString path = PathOf(name);
    if (!QFileInfo(path).dir().mkpath("."))
        throw FileError(path, "its folder cannot be created");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw FileError(path, file.errorString());
}

void Folder::WriteText(const QString& name, const QString& text) const
{
    Write(name, text.toUtf8());
}

void Folder::Remove(const QString& name) const
{
    QFile file(PathOf(name));
    if (file.exists() && !file.remove())
        throw FileError(file.fileName(), file.errorString());
}

} // namespace Platform
