#pragma once

#include "Runtime/Namespaces.h"

namespace Vorlane::VorlaneUtilities {

/// The roll behind every probability that is given in percent: true when a uniform draw from 0 to 100, both
/// included, is not above it. Even 0 succeeds when the draw is exactly 0. Each roll is logged.
bool CheckProbability(double probabilityPercentile);

} // namespace Vorlane::VorlaneUtilities
