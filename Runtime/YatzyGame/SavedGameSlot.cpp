#include "Runtime/YatzyGame/SavedGameSlot.h"

#include "Platform/Data/Json.h"
#include "Platform/Device/Device.h"
#include "Platform/Engine/PerRun.h"
#include "Runtime/Debug/Debug.h"
#include "Runtime/Files/JsonObjectLocalFile.h"
#include "Runtime/Game/GameflowController.h"
#include "Runtime/UserDataHelpers/SaveFailureNotice.h"
#include "Runtime/YatzyGame/SavedGame.h"
#include "Runtime/YatzyGame/YatzyStandardGameManager.h"

#include <QFileInfo>

#include <map>

namespace Yatzy {
namespace {

JsonObjectLocalFile<SavedGame> FileOf(GameplayType type)
{
    return JsonObjectLocalFile<SavedGame>(SavedGameSlot::GetRelativeGameStateFileName(type), true);
}

GameplayType TypeOf(const Vorlane::GameModeConfig& mode)
{
    return YatzyStandardGameManager::GameStartedTypeToGameplayType(mode.Type, mode.additionalParams);
}

/// How many writes each mode's slot has handed over in this run, so that a failure heard late knows whether a newer
/// write has taken its place.
struct Writes {
    std::map<GameplayType, int> made;
};

int& WritesOf(GameplayType type)
{
    return PerRun<Writes>().made[type];
}

} // namespace

SavedGameSlot::SavedGameSlot(GameplayType gameplayType)
    : type(gameplayType), open(std::make_shared<bool>(gameplayType != GameplayType::GT_FakeOnline))
{
}

QString SavedGameSlot::GetRelativeGameStateFileName(GameplayType gameplayType)
{
    return Format("GameStates/LastGMS_{0}.dat", ToString(gameplayType));
}

std::optional<QDateTime> SavedGameSlot::FindSavedGame(const Vorlane::GameModeConfig& mode)
{
    const GameplayType type = TypeOf(mode);
    const QFileInfo file(Device::Data().PathOf(GetRelativeGameStateFileName(type)));
    if (!file.exists() || !SavedGameSlot(type).Load())
        return std::nullopt;
    return file.lastModified();
}

void SavedGameSlot::Forget(const Vorlane::GameModeConfig& mode)
{
    FileOf(TypeOf(mode)).DeleteLocalFile();
}

std::optional<YatzyGameData> SavedGameSlot::Load() const
{
    const JsonObjectLocalFile<SavedGame> file = FileOf(type);
    try {
        return file.Load([this](const SavedGame& saved) {
            if (saved.gamePlayType != type)
                throw DataError("The saved game is of another mode");
            return saved.Restore();
        });
    } catch (const std::exception& cause) {
        Debug::LogException(std::runtime_error(std::string("Trying to load last game state failed: ") + cause.what()));
        // Else the next game of the mode would take its place without a word. One that stays where it is keeps the
        // new game from being saved, which its first write tells.
        if (file.SetAsideIfUnread() && file.CanBeWritten())
            UserDataHelpers::SaveFailureNotice::TellUnread();
        return std::nullopt;
    }
}

void SavedGameSlot::Remember(const YatzyGameData& game)
{
    if (!*open)
        return;
    lastSaveGameInMemory = std::make_shared<const SavedGame>(SavedGame::Of(game));
    json.clear();
}

const QString& SavedGameSlot::Json() const
{
    if (json.isEmpty())
        json = ToJson(*lastSaveGameInMemory);
    return json;
}

void SavedGameSlot::Write() const
{
    if (!lastSaveGameInMemory)
        return;
    ++WritesOf(type);
    try {
        FileOf(type).Save(Json());
    } catch (const std::exception&) {
        return; // The file has logged it, and the player must still be able to leave.
    }
    GameflowController::RegisterGameInProgress();
}

void SavedGameSlot::WriteInBackground() const
{
    if (!lastSaveGameInMemory)
        return;
    // Once the file has landed, as a write that fails sets no marker, and only while the game is still played: one
    // that has ended or was abandoned in the meantime has cleared its marker and deleted its file.
    ++WritesOf(type);
    const auto marked = [stillOpen = std::weak_ptr(open)] {
        if (const std::shared_ptr<bool> isOpen = stillOpen.lock(); isOpen && *isOpen)
            GameflowController::RegisterGameInProgress();
    };
    try {
        FileOf(type).SaveInBackground(Json(), marked);
    } catch (const std::exception&) {
        // The file has logged it.
    }
}

void SavedGameSlot::WriteAsThePlayerLeaves() const
{
    if (!lastSaveGameInMemory)
        return;
    // Marked now, a new game of the mode started before the file lands clears the marker and forgets the file after
    // it, as it would for a game that had landed.
    const int write = ++WritesOf(type);
    std::function<void()> unmark = GameflowController::RegisterGameInProgressAhead();
    try {
        FileOf(type).SaveBeforePreferences(Json(), [type = type, write, unmark] {
            if (WritesOf(type) == write)
                unmark();
        });
    } catch (const std::exception&) {
        unmark(); // The file has logged it, and the player must still be able to leave.
    }
}

void SavedGameSlot::Close()
{
    *open = false;
    lastSaveGameInMemory.reset();
    json.clear();
}

} // namespace Yatzy
