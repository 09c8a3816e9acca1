/*
 * Settles the DPI on the first request and keeps it for the run, preferring a correction for this
 * model over the device's own figure.
 */
#include "Runtime/DPI/DPIController.h"

#include "Platform/Device/Device.h"
#include "Runtime/DPI/DPISettings.h"

#include <algorithm>

namespace Vorlane {
namespace {

struct EffectiveDpi {
    std::optional<int> value;
};

std::optional<int> CustomDpiOf(const DeviceProfile& device)
{
    const auto& table = DPISettings::instance().CustomDynamicDPIs;
    const auto entry = std::ranges::find(table, device.model, &DeviceCustomDPIs::Device);
    if (entry == table.end() || entry->CustomDPIs.empty())
        return std::nullopt;

    // The nearest height wins, whether above or below: with entries for 1920 and 2400, a screen of
    // 2200 takes the second, 200 away against 280.
    const auto distance = [&](const CustomDPI& each) { return std::abs(device.PixelHeight() - each.MaximumHeight); };
    return std::ranges::min_element(entry->CustomDPIs, {}, distance)->DPI;
}

} // namespace

int DPIController::DPI()
{
    auto& dpi = PerRun<EffectiveDpi>().value;
    if (!dpi) {
        const DeviceProfile& device = Device::Profile();
        const int reported = CustomDpiOf(device).value_or(static_cast<int>(device.dpi));
        // Stored before the event is raised, so a listener that calls DPI() gets this value
        // instead of entering the branch again.
        dpi = reported > 0 ? reported : REFERENCE_DPI;
        DPIChanged.Raise();
    }
    return *dpi;
}

} // namespace Vorlane
