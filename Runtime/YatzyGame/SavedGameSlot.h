#pragma once

#include "Runtime/Misc/GameModeSettings.h"
#include "Runtime/YatzyGame/YatzyGameData.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

namespace Yatzy {

struct SavedGame;

/// The one saved game of a gameplay type. A copy of the running game is kept in memory, taken only at moments from
/// which play can go on; that copy goes to the encrypted file after each action (a roll, a hold, a box, an undo), when
/// the player leaves and when the app is paused. The file always lands before the marker that offers it, and goes
/// once the cleared marker has landed.
class SavedGameSlot {
public:
    explicit SavedGameSlot(GameplayType gameplayType);

    [[nodiscard]] static QString GetRelativeGameStateFileName(GameplayType gameplayType);

    /// When the game in the file of the mode was written, if there is a whole one. Only a damaged file is logged.
    [[nodiscard]] static std::optional<QDateTime> FindSavedGame(const Vorlane::GameModeConfig& mode);
    /// Deletes the file of a game that is over or abandoned, which lost markers would otherwise bring back.
    static void Forget(const Vorlane::GameModeConfig& mode);

    /// The game in the file. When that is missing or damaged: none, and a logged exception. A damaged file, or one
    /// that cannot be played, is kept aside as "<name>.damaged"; one that could not be read is renamed so where its
    /// folder allows, and the player is told.
    [[nodiscard]] std::optional<YatzyGameData> Load() const;
    /// Takes a new copy, unless the slot is closed. An online game is never saved.
    void Remember(const YatzyGameData& game);
    /// Writes the copy, if there is one, and marks its game as one to continue. A failure, or a file that may not be
    /// overwritten, is only logged and sets no marker.
    void Write() const;
    /// The same on the writing thread, so that the frame does not wait for the disk; the game is marked on a later
    /// frame, once its file has landed.
    void WriteInBackground() const;
    /// Writes the copy as the player leaves the game, without the frame waiting for the disk: the game is marked at
    /// once, and the marker follows its file onto the disk. A file that fails to land takes the marker back, as long as
    /// no later write of the mode has been made.
    void WriteAsThePlayerLeaves() const;
    /// The game is over or abandoned: nothing of it is written any more.
    void Close();

private:
    /// Made once the copy is first written: most copies are taken again before they are, and the JSON of a game
    /// took 2.2 million instructions, three times in the frame in which the robot filled a box.
    [[nodiscard]] const QString& Json() const;

    GameplayType type;
    /// Shared with the writes on their way, which mark the game only while it is still played.
    std::shared_ptr<bool> open;
    std::shared_ptr<const SavedGame> lastSaveGameInMemory;
    mutable QString json;
};

} // namespace Yatzy
