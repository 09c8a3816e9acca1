#pragma once

#include "Platform/Device/DeviceProfile.h"
#include "Platform/Device/Folder.h"
#include "Platform/Engine/Event.h"

namespace Platform {

struct DeviceSetup {
    /// Where the app keeps what it saves; created when missing.
    QString dataFolder;
    /// What the app was installed with.
    QString contentFolder;
    DeviceProfile profile = {};
    /// Whether links really open in the desktop's browser or mail app.
    bool opensUrls = false;
    /// Whether sound really goes to an output device.
    bool playsSound = false;
};

/// The phone that the app runs on.
class Device {
public:
    /// Called once per run, before anything else of the device is used. Throws FileError without a usable data folder.
    static void Start(DeviceSetup setup);

    [[nodiscard]] static const DeviceSetup& Setup();
    [[nodiscard]] static const DeviceProfile& Profile();

    /// 32 hexadecimal digits, drawn at random once per installation.
    [[nodiscard]] static QString Id();

    /// The app's persistent data.
    [[nodiscard]] static Folder Data();
    /// The installed content: settings, pictures, sounds and bundles. Read only.
    [[nodiscard]] static Folder Content();
    /// The packaged assets, a part of the content.
    [[nodiscard]] static Folder Packaged();

    /// Whether a network is attached, which does not yet mean that the internet answers.
    [[nodiscard]] static bool IsOnline();
    static void SetOnline(bool online);
    static inline Event<bool> OnlineChanged;
};

} // namespace Platform
