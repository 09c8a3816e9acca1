#pragma once

#include "Platform/Data/Record.h"
#include "Platform/Engine/Task.h"
#include "Runtime/AssetBundles/ABAddress.h"

namespace Vorlane::OnlineMultiplayer {

/// Who the opponent of an online game appears to be.
struct PlayerProfile {
    /// The game's cloud collection of prepared profiles, stored under the names of the fields below.
    static constexpr auto AI_PLAYER_FIRESTORE_COLLECTION = "ai_player_profile";

    QString Username;
    QString AvatarName;
    int Level = 1;

    [[nodiscard]] ABAddress AvatarImageAddress() const { return {"avatar", AvatarName}; }

    /// Makes up somebody of about the player's own level. Throws when there are no avatars.
    [[nodiscard]] static PlayerProfile GetRandomFakeProfile();
    /// One of the prepared profiles of the game's cloud, each as likely as the others. Fails when the collection
    /// cannot be read, is empty, or holds a document that is no profile.
    [[nodiscard]] static Task<PlayerProfile> GetRandomFakeProfileFromFirestore();

    RECORD_FIELDS(Username, AvatarName, Level)
};

} // namespace Vorlane::OnlineMultiplayer
