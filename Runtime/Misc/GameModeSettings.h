#pragma once

#include "Platform/Data/DataError.h"
#include "Platform/Data/Record.h"
#include "Runtime/Game/GameStartedType.h"
#include "Runtime/Misc/VorlaneSettingsBase.h"

#include <algorithm>
#include <vector>

namespace Vorlane {

/// One way of playing that the home screen offers.
struct GameModeConfig {
    /// The mode's position in the table.
    int Index = 0;
    QString Name;
    GameStartedType Type{};
    /// Means whatever the game makes of it.
    QString additionalParams;

    RECORD_FIELDS(Index, Name, Type, additionalParams)
};

/// The table of game modes, in display order.
struct GameModeSettings : VorlaneSettingsBase<GameModeSettings> {
    static constexpr auto reference = "gameModeSettings";

    std::vector<GameModeConfig> GameModes;

    RECORD_FIELDS(GameModes)

    /// Numbers the modes. Throws `DataError` unless each has a name of its own.
    void OnDeserialized()
    {
        for (int index = 0; GameModeConfig & mode : GameModes) {
            if (mode.Name.isEmpty() || GetGameMode(mode.Name) != &mode)
                throw DataError(QString("Game mode %1 needs a name of its own").arg(index));
            mode.Index = index++;
        }
    }

    [[nodiscard]] bool IsSingleModeGame() const { return GameModes.size() == 1; }
    [[nodiscard]] const GameModeConfig& DefaultMode() const { return GameModes.at(0); }

    /// Null when there is no such mode.
    [[nodiscard]] const GameModeConfig* GetGameMode(int index) const
    {
        return index >= 0 && index < std::ssize(GameModes) ? &GameModes[index] : nullptr;
    }

    /// Ignores case. Null when there is no such mode.
    [[nodiscard]] const GameModeConfig* GetGameMode(const QString& name) const
    {
        const auto mode = std::ranges::find_if(
            GameModes, [&](const GameModeConfig& each) { return each.Name.compare(name, Qt::CaseInsensitive) == 0; });
        return mode == GameModes.end() ? nullptr : &*mode;
    }
};

} // namespace Vorlane
