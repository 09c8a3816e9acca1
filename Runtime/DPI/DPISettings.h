#pragma once

#include "Runtime/Misc/VorlaneSettingsBase.h"

namespace Vorlane {

struct CustomDPI {
    /// The screen height, in pixels, around which this DPI applies.
    int MaximumHeight = 0;
    int DPI = 0;

    RECORD_FIELDS(MaximumHeight, DPI)
};

struct DeviceCustomDPIs {
    /// The model's name, as the device reports it.
    QString Device;
    std::vector<CustomDPI> CustomDPIs;

    RECORD_FIELDS(Device, CustomDPIs)
};

/// Corrections for device models that report a misleading DPI.
struct DPISettings : VorlaneSettingsBase<DPISettings> {
    static constexpr auto reference = "dpiSettings";

    std::vector<DeviceCustomDPIs> CustomDynamicDPIs;

    RECORD_FIELDS(CustomDynamicDPIs)
};

} // namespace Vorlane
