#pragma once

#include "Runtime/Files/InternalFileLocation.h"

namespace Vorlane {

/// A file, named by one of four places and a name relative to it. Nothing is cached between calls.
class LocalFile {
public:
    explicit LocalFile(InternalFileLocation location) : internalFileLocation(location) {}
    LocalFile(const LocalFile&) = default;
    LocalFile& operator=(const LocalFile&) = default;
    virtual ~LocalFile() = default;

    virtual QString GetRelativeFileName() const = 0;
    QString relativeFileName() const { return GetRelativeFileName(); }

    QString GetAbsolutePath() const;
    bool Exists() const;
    /// Throws `FileError` when the file is missing or cannot be read.
    QString ReadAlltext() const;

    InternalFileLocation internalFileLocation;
};

/// A file with a fixed name.
class SimpleLocalFile : public LocalFile {
public:
    SimpleLocalFile(InternalFileLocation location, QString name)
        : LocalFile(location), fixedRelativeFileName(std::move(name))
    {
    }

    QString GetRelativeFileName() const override { return fixedRelativeFileName; }

private:
    QString fixedRelativeFileName;
};

} // namespace Vorlane
