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

Task<> Tell()
{
    co_await WaitUntil(CanBeRead);
    UI::ModalManager::RequestConfirmationPrompt(VL_Localization_Key::VL_Generic_Error_Title,
                                                VL_Localization_Key::VL_Generic_Error_Message_Save,
                                                ConfirmationOption::OK, "SAVE_FAILED")
        .SetSmallPopup()
        .Show();
}

void OnWriteFailed()
{
    Notice& notice = PerRun<Notice>();
    if (!std::exchange(notice.told, true))
        notice.telling = Tell();
}

} // namespace

void SaveFailureNotice::Start()
{
    Notice& notice = PerRun<Notice>();
    if (std::exchange(notice.listening, true))
        return;
    SaveJournal::WriteFailed.Subscribe(AppOwner(), OnWriteFailed);
    Platform::LocalStore::SavingFailed.Subscribe(AppOwner(), OnWriteFailed);
    if (Platform::LocalStore::KeepsNothing())
        OnWriteFailed();
}

void SaveFailureNotice::Tell()
{
    OnWriteFailed();
}

} // namespace Vorlane::UserDataHelpers
