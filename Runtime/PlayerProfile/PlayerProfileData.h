#pragma once

#include "Runtime/Files/SaveableUserProperty.h"

namespace Vorlane {

/// The file "PlayerProfile".
class PlayerProfileData : public SaveableUserProperty<PlayerProfileData> {
public:
    /// Gives a player who has never had a name that of an older build, or else a made-up one.
    void OnLoad() override;

    /// An empty name is one that the player chose.
    std::optional<QString> Username;
    int Level = 1;
    /// Gathered inside the current level.
    int Experience = 0;
    /// The picture's name in the avatar bundle; empty until one is chosen.
    QString Avatar;

    RECORD_FIELDS(Username, Level, Experience, Avatar, objectFile)
};

} // namespace Vorlane
