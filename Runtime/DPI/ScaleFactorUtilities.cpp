/*
 * Multiplies the DPI ratio by a tablet factor and freezes the result in per-run storage, while
 * CalculateScaleFactor works it out anew at each call.
 */
#include "Runtime/DPI/ScaleFactorUtilities.h"

#include "Platform/Engine/PerRun.h"
#include "Runtime/Common.h"
#include "Runtime/DPI/DPIController.h"

namespace Vorlane::ScaleFactorUtilities {
namespace {

constexpr double tabletMagnification = 1.4;

struct FixedScaleFactor {
    double value = CalculateScaleFactor();
};

} // namespace

double ScaleFactor()
{
    return PerRun<FixedScaleFactor>().value;
}

double CalculateScaleFactor()
{
    // At 320 DPI the ratio is 2, which gives 2.8 on a tablet and 2 otherwise.
    return DPIController::DPI_Ratio() * (Common::GetDeviceType() == MobileDeviceType::Tablet ? tabletMagnification : 1);
}

} // namespace Vorlane::ScaleFactorUtilities
