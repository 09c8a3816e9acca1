/*
 * Keeps a game mode's configuration together with whether the game was continued, and repeats some
 * of the configuration's values as fields of their own.
 */
#pragma once

#include "Runtime/Misc/GameModeSettings.h"

namespace Vorlane {

/// The game that was started or continued last.
struct GameInfo {
    GameInfo(const GameModeConfig& gameModeConfig, bool isContinue)
        : config(gameModeConfig),
          IsContinue(isContinue),
          GameModeType(gameModeConfig.Type),
          GameModeName(gameModeConfig.Name),
          GameModeIndex(gameModeConfig.Index),
          OptionalParameters(gameModeConfig.additionalParams)
    {
    }

    // The fields below are filled once, at construction, so a later change to `config` does not
    // reach them.
    GameModeConfig config;
    bool IsContinue;
    GameStartedType GameModeType;
    QString GameModeName;
    int GameModeIndex;
    QString OptionalParameters;
};

} // namespace Vorlane
