#pragma once

#include "Platform/Engine/Event.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

/// The pixel density by which the interface is scaled.
class DPIController {
public:
    static constexpr int REFERENCE_DPI = 160;
    /// The DPI is a whole number on every platform.
    static constexpr bool IOSDecimalDPI = false;

    /// The screen's DPI unless `DPISettings` corrects it. Fixed at its first use.
    static int DPI();
    static double DPI_Ratio() { return static_cast<double>(DPI()) / REFERENCE_DPI; }

    /// Raised when the DPI has been determined.
    static inline Event<> DPIChanged;
};

} // namespace Vorlane
