#pragma once

#include "Runtime/AssetBundles/ABAddress.h"
#include "Runtime/Misc/VorlaneSettingsBase.h"

namespace Vorlane {

/// The pictures that stand for players.
struct AvatarSettings : VorlaneSettingsBase<AvatarSettings> {
    static constexpr auto reference = "avatarSettings";

    /// Shown until the player has chosen one.
    ABAddress AvatarPlaceholder;
    ABAddress AvatarBot;
    std::vector<ABAddress> Avatars;

    RECORD_FIELDS(AvatarPlaceholder, AvatarBot, Avatars)
};

} // namespace Vorlane
