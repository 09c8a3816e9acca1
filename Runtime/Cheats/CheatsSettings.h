#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/Currencies/VirtualCurrencyType.h"
#include "Runtime/Misc/VorlaneSettingsBase.h"

#include <map>

namespace Vorlane::Cheats {

/// The price of one power-up.
struct CheatConfig {
    bool Active = true;
    Currencies::VirtualCurrencyType Currency = Currencies::VirtualCurrencyType::GEMS;
    int Amount = 0;
    /// A player who cannot pay is offered a video instead of the store.
    bool RewardedVideoFallbackCost = false;

    RECORD_FIELDS(Active, Currency, Amount, RewardedVideoFallbackCost)
};

/// The power-ups by name, unless remote configuration lists others.
struct CheatsSettings : VorlaneSettingsBase<CheatsSettings> {
    static constexpr auto reference = "cheatsSetting";

    std::map<QString, CheatConfig> CheatConfigs;

    RECORD_FIELDS(CheatConfigs)
};

} // namespace Vorlane::Cheats
