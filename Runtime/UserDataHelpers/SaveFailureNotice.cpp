#include "Runtime/UserDataHelpers/SaveFailureNotice.h"

#include "Platform/Engine/PerRun.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Services/Local/LocalStore.h"
#include "Runtime/Files/SaveJournal.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/Localization/LocalizationKeys.h"
#include "Runtime/State/SceneController.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/UI/VL_ConfirmationPopup.h"

#include <utility>

namespace Vorlane::UserDataHelpers {
namespace {

using GameScene = SceneController::GameScene;

struct Notice {
    bool listening = false;
    bool told = false;
    Task<> telling;
};

/// The loading scenes go by too fast to read anything.
bool CanBeRead()
{
    const GameScene scene = SceneController::currentScene();
    return LocalizationController::instance().IsUsable() && !SceneController::sceneChangeInProgress() &&
           scene != GameScene::Null && scene != GameScene::Preloader && scene != GameScene::LoadingScreen;
}

Task<> Tell(VL_Localization_Key message)
{
    co_await WaitUntil(CanBeRead);
    UI::ModalManager::RequestConfirmationPrompt(VL_Localization_Key::VL_Generic_Error_Title, message,
                                                ConfirmationOption::OK, "SAVE_FAILED")
        .SetSmallPopup()
        .Show();
}

/// The first failure of the run says what the player is told.
void OnFailure(VL_Localization_Key message)
{
    Notice& notice = PerRun<Notice>();
    if (!std::exchange(notice.told, true))
        notice.telling = Tell(message);
}

void OnWriteFailed()
{
    OnFailure(VL_Localization_Key::VL_Generic_Error_Message_Save);
}

/// Free storage would not help a record that could not be read, nor a store whose path is too long for it.
void OnWriteRefused()
{
    OnFailure(VL_Localization_Key::VL_Generic_Error_Message_NotKept);
}

void OnStoreFailed()
{
    Platform::LocalStore::TheDiskIsFull() ? OnWriteFailed() : OnWriteRefused();
}

} // namespace

void SaveFailureNotice::Start()
{
    Notice& notice = PerRun<Notice>();
    if (std::exchange(notice.listening, true))
        return;
    SaveJournal::WriteFailed.Subscribe(AppOwner(), OnWriteFailed);
    SaveJournal::WriteRefused.Subscribe(AppOwner(), OnWriteRefused);
    Platform::LocalStore::SavingFailed.Subscribe(AppOwner(), OnStoreFailed);
    if (Platform::LocalStore::KeepsNothing())
        OnStoreFailed();
}

void SaveFailureNotice::TellUnread()
{
    OnFailure(VL_Localization_Key::VL_Generic_Error_Message_Unread);
}

} // namespace Vorlane::UserDataHelpers
