#pragma once

namespace Vorlane::ScaleFactorUtilities {

/// Pixels per point of the interface, which is drawn larger on a tablet. Fixed at its first use.
double ScaleFactor();
double CalculateScaleFactor();

} // namespace Vorlane::ScaleFactorUtilities
