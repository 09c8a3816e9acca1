#pragma once

#include "Runtime/AssetBundles/ABAddress.h"

namespace Vorlane::OnlineMultiplayer {

/// Who the opponent of an online game appears to be.
struct PlayerProfile {
    QString Username;
    QString AvatarName;
    int Level = 1;

    [[nodiscard]] ABAddress AvatarImageAddress() const { return {"avatar", AvatarName}; }

    /// Makes up somebody of about the player's own level. Throws when there are no avatars.
    [[nodiscard]] static PlayerProfile GetRandomFakeProfile();
};

} // namespace Vorlane::OnlineMultiplayer
