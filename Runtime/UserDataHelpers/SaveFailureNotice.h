#pragma once

namespace Vorlane::UserDataHelpers {

/// Tells the player, once a run, that what they do is not being saved, as on a full disk. Saves go on failing
/// quietly after that: each is logged, and the game goes on with what it has in memory.
class SaveFailureNotice {
public:
    /// Listens for the rest of the run. The notice waits for a scene in which the player can read it.
    static void Start();
    /// For a loss that no save reports: a saved game that could not be read, and gives way to a new one.
    static void TellUnread();
};

} // namespace Vorlane::UserDataHelpers
