#include "Runtime/Misc/Utilities/CheckProbability.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"

namespace Vorlane::VorlaneUtilities {

bool CheckProbability(double probabilityPercentile)
{
    const double draw = Random::Range(0.0, 100.0);
    const bool success = draw <= probabilityPercentile;
    // The dice and the robot roll here too, below the framework's log, which takes in the platform's lines.
    Platform::Log::Info(Format("Checked probability,{0} = {1}<={2}", success, static_cast<float>(draw),
                               static_cast<float>(probabilityPercentile)));
    return success;
}

} // namespace Vorlane::VorlaneUtilities
