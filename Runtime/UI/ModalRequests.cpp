// The requests of ModalManager that open the dialogs of other modules.

#include "Runtime/Consent/UI/CCPAPopup.h"
#include "Runtime/CrossPromotion/CrossPromotionController.h"
#include "Runtime/CrossPromotion/UI/CrossPromotionModal.h"
#include "Runtime/Home/HomeController.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/Localization/LocalizationKeys.h"
#include "Runtime/Misc/GameSettings.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/PlayerProfile/PlayerProfileController.h"
#include "Runtime/PlayerProfile/UI/PlayerProfileScreen.h"
#include "Runtime/Rewards/UI/VL_DailyRewardCalendar.h"
#include "Runtime/Statistics/ShownStatistics.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/UI/ModalWindows/VL_AboutUs.h"
#include "Runtime/UI/ModalWindows/VL_BottomSheetStatistics.h"
#include "Runtime/UI/ModalWindows/VL_ContinueGamePromptPopup.h"
#include "Runtime/UI/ModalWindows/VL_ContinueGamePromptPopupWithRules.h"
#include "Runtime/UI/ModalWindows/VL_RulesSheet.h"
#include "Runtime/UI/Settings/VL_BottomSheetGameSettings.h"

#include "Runtime/Customization/UI/VL_CustomizationStore.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"

namespace Vorlane::UI {

bool ModalManager::RequestGamePromptPopup(const GameModeConfig& gameMode,
                                          std::function<void(const GameModeConfig&, bool)> startOrContinueGameCallback,
                                          bool canContinue)
{
    const auto promptType = Home::HomeController::HomeGamePromptType();
    if (promptType == Home::HOME_GAME_PROMPT_TYPE::RULES) {
        NewPopup<VL_ContinueGamePromptPopupWithRules>("VL_ContinueGamePromptPopupWithRulesView")
            ->Show(gameMode, std::move(startOrContinueGameCallback), canContinue, true);
        return true;
    }
    if (promptType == Home::HOME_GAME_PROMPT_TYPE::AUTO && canContinue) {
        NewPopup<VL_ContinueGamePromptPopup>("VL_ContinueGamePromptPopupView")
            ->Show(gameMode, std::move(startOrContinueGameCallback), canContinue);
        return true;
    }
    return false;
}

void ModalManager::RequestRulesDialog()
{
    NewModal<VL_RulesSheet>("VL_RulesSheetView")->Prompt();
}

void ModalManager::RequestAboutUsDialog()
{
    NewPopup<VL_AboutUs>("VL_AboutUsView")->Prompt();
}

void ModalManager::RequestSettingsPrompt()
{
    NewModal<VL_BottomSheetGameSettings>("VL_BottomSheetGameSettingsView")
        ->Prompt(VL_Localization_Key::VL_MainMenu_GeneralSettings, ScreenType::SETTINGS,
                 ProjectSettings::Instance().gameOptions.items, &VorlaneAdapter::OnGameOptionModified);
}

void ModalManager::RequestStatisticsDialog()
{
    const QString& replacement = GameSettings::instance().statisticsBottomSheetTemplateOverride;
    NewModal<VL_BottomSheetStatistics>(replacement.isEmpty() ? "VL_BottomSheetStatisticsView" : replacement)
        ->Prompt(VL_Localization_Key::VL_MainMenu_Statistics, ShownStatistics(), DebugStatistics());
}

void ModalManager::RequestCustomizationPrompt()
{
    using Store = Customization::UI::VL_CustomizationStore;
    if (RemoteConfigController::GetRCValueForGeneric(RCVorlaneInternal::RCVL_CUSTOM_STORE_ENABLED, true))
        NewModal<Store>(Store::templateName)->Show();
    else
        RequestNYIPopup(LocalizationController::GetString("VL_MainMenu_Customization"));
}

void ModalManager::RequestCrossPromotionModal()
{
    if (CrossPromotion::CrossPromotionController::GetEligibelApps().empty())
        RequestNYIPopup(LocalizationController::GetString("VL_MainMenu_MoreGames"));
    else
        NewModal<CrossPromotion::CrossPromotionModal>("CrossPromotionModalView")->Show().Forget();
}

Task<> ModalManager::RequestPlayerProfileModal()
{
    if (PlayerProfileController::IsPlayerProfileActive())
        return NewModal<PlayerProfileScreen>("PlayerProfileScreenView")->ShowAsync();
    RequestNYIPopup(LocalizationController::GetString(VL_Localization_Key::VL_MainMenu_PlayerProfile));
    return Completed();
}

Task<> ModalManager::RequestDailyRewardCalendar()
{
    NewPopup<VL_DailyRewardCalendar>("VL_DailyRewardCalendarView")->Show();
    return Completed();
}

Task<CurrenciesStore::VCStore*> ModalManager::RequestVCStore(std::optional<Currencies::VirtualCurrencyType>)
{
    co_return nullptr;
}

CurrenciesStore::FreeVCPopupBase* ModalManager::RequestFreeVCPopup(Currencies::VirtualCurrencyType, int)
{
    return nullptr;
}

void ModalManager::RequestRemoveAdsConfirmationPopup()
{
    RequestNYIPopup("RequestRemoveAdsConfirmationPopup");
}

void ModalManager::RequestCCPANotice()
{
    NewPopup<CCPAPopup>("CCPAPopupView")->Prompt();
}

void ModalManager::RequestRateAppDialog(std::function<void(bool, int, int)>)
{
    RequestNYIPopup("RequestRateAppDialog");
}

void ModalManager::RequestUserFeedbackDialog(std::function<void(QStringList)>)
{
    RequestNYIPopup("RequestUserFeedbackDialog");
}

void ModalManager::RequestSurveyPrompt(const Surveys::SurveyConfig&)
{
    RequestNYIPopup("RequestSurveyPrompt");
}

void ModalManager::TriggerFirstSurvey_DEBUG()
{
    RequestNYIPopup("TriggerFirstSurvey_DEBUG");
}

} // namespace Vorlane::UI
