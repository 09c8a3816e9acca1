/*
 * Holds the device's state for one run: its setup, its id and whether it is online. Start must
 * come first, since the folders, the profile and the id all depend on the setup and throw without
 * it. The id is fetched on demand, and the online state begins with the profile's value and then
 * changes on its own.
 */
#include "Platform/Device/Device.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/PerRun.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <optional>

namespace Platform {
namespace {

constexpr auto idFile = "device-id";

struct DeviceState {
    std::optional<DeviceSetup> setup;
    /// Read, or drawn and written, at its first use: a start that is refused the data folder, as a second one on the
    /// same data is, must leave the folder as it found it.
    std::optional<QString> id;
    bool online = true;
};

// Returns a stored id of 32 lower-case hexadecimal digits, or else saves the new one. A damaged
// file is set aside first, while malformed text is overwritten. Any FileError skips the remaining
// steps, so a file that cannot be read is not replaced, and the new id serves this run.
QString LoadOrCreateId(const Folder& data)
{
    QString id = QUuid::createUuid().toString(QUuid::Id128);
    try {
        if (QFileInfo::exists(data.PathOf(idFile))) {
            try {
                const QString stored = data.ReadText(idFile, Folder::largestRecord).trimmed();
                if (QRegularExpression("^[0-9a-f]{32}$").match(stored).hasMatch())
                    return stored;
            } catch (const DamagedFile&) {
                data.SetAside(idFile);
            }
            Log::Warning(data.PathOf(idFile) + " is damaged, and the device gets a new id");
        }
        data.WriteText(idFile, id);
    } catch (const FileError& error) {
        Log::Warning(QString("The device id lasts for this run only. ") + error.what());
    }
    return id;
}

} // namespace

void Device::Start(DeviceSetup setup)
{
    if (setup.dataFolder.isEmpty())
        throw FileError(setup.dataFolder, "the data folder has no path");
    // Unlike an empty path, a folder that cannot be created does not stop the app.
    if (!QDir().mkpath(setup.dataFolder))
        Log::Error("Nothing will be saved: the data folder " + setup.dataFolder + " cannot be created");
    auto& state = PerRun<DeviceState>();
    state.online = setup.profile.online;
    // Forgets an id read earlier, so the next use looks in the new data folder.
    state.id.reset();
    state.setup = std::move(setup);
}

const DeviceSetup& Device::Setup()
{
    const auto& setup = PerRun<DeviceState>().setup;
    if (!setup)
        throw std::logic_error("The device is used before Device::Start");
    return *setup;
}

const DeviceProfile& Device::Profile()
{
    return Setup().profile;
}

QString Device::Id()
{
    auto& state = PerRun<DeviceState>();
    if (!state.id)
        state.id = LoadOrCreateId(Data());
    return *state.id;
}

Folder Device::Data()
{
    return Folder(Setup().dataFolder);
}

Folder Device::Content()
{
    return Folder(Setup().contentFolder);
}

Folder Device::Packaged()
{
    return Content().Subfolder("Packaged");
}

bool Device::IsOnline()
{
    return PerRun<DeviceState>().online;
}

void Device::SetOnline(bool online)
{
    // The exchange stores the new state before listeners run, and setting the same state again
    // raises nothing.
    if (std::exchange(PerRun<DeviceState>().online, online) != online)
        OnlineChanged.Raise(online);
}

} // namespace Platform
