#pragma once

#include "Runtime/Misc/Utilities/CryptoRandom.h"

namespace Yatzy {

/// The dice's own unpredictable source, which draws exactly as the framework's.
class CryptoRandom : public Vorlane::CryptoRandom {
public:
    using Vorlane::CryptoRandom::CryptoRandom;
};

} // namespace Yatzy
