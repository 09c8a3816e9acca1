#include "Runtime/Files/LocalFile.h"

#include "Runtime/Files/SaveJournal.h"

#include "Platform/Device/Device.h"
#include "Runtime/Common.h"
#include "Runtime/Debug/Debug.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"

#include <QFileInfo>

namespace Vorlane {

namespace {

/// The file of the installed content that has this name and any extension.
std::optional<QString> FindResource(const QString& name)
{
    const QString folder = QFileInfo(name).path();
    for (const QString& file : Device::Content().Subfolder(folder).Files()) {
        if (!file.contains('/') && QFileInfo(file).completeBaseName() == QFileInfo(name).fileName())
            return folder + "/" + file;
    }
    return std::nullopt;
}

} // namespace

QString LocalFile::GetAbsolutePath() const
{
    return Common::ConvertRelativePathToAbsolute(internalFileLocation, relativeFileName());
}

bool LocalFile::Exists() const
{
    switch (internalFileLocation) {
    case InternalFileLocation::StreamingAssets: return Device::Packaged().Exists(relativeFileName().toLower());
    case InternalFileLocation::PersistentDataPath: {
        // Whatever else than a folder has a record's name stands for the record, so that reading it reports what it
        // is, rather than a fresh record taking its place unseen.
        const auto found = Device::Data().Find(relativeFileName());
        return (found != Folder::Occupant::None && found != Folder::Occupant::Folder) ||
               SaveJournal::instance().Holds(relativeFileName());
    }
    case InternalFileLocation::RemoteConfigValue: return true;
    case InternalFileLocation::Resources: break;
    }
    try {
        return FindResource(GetAbsolutePath()).has_value();
    } catch (const FileError& error) {
        Debug::LogException(error);
        return false;
    }
}

QString LocalFile::ReadAlltext() const
{
    const QString name = relativeFileName();
    switch (internalFileLocation) {
    case InternalFileLocation::StreamingAssets: return Device::Packaged().ReadText(name.toLower());
    case InternalFileLocation::PersistentDataPath: return Device::Data().ReadText(name);
    case InternalFileLocation::RemoteConfigValue: return RemoteConfigController::GetRCValueStr(name, "");
    case InternalFileLocation::Resources: break;
    }
    return Device::Content().ReadText(FindResource(GetAbsolutePath()).value_or(name));
}

} // namespace Vorlane
