// The requests of ModalManager that open the dialogs of other modules.

#include "Runtime/Consent/UI/CCPAPopup.h"
#include "Runtime/CrossPromotion/CrossPromotionController.h"
#include "Runtime/CrossPromotion/UI/CrossPromotionModal.h"
#include "Runtime/Currencies/VirtualCurrenciesController.h"
#include "Runtime/CurrenciesStore/UI/FreeVCPopupBase.h"
#include "Runtime/CurrenciesStore/UI/VCStore.h"
#include "Runtime/Customization/UI/VL_CustomizationStore.h"
#include "Runtime/Home/HomeController.h"
#include "Runtime/IAP/IAPController.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/Localization/LocalizationKeys.h"
#include "Runtime/Misc/GameSettings.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/PlayerProfile/PlayerProfileController.h"
#include "Runtime/PlayerProfile/UI/PlayerProfileScreen.h"
#include "Runtime/Rating/UI/VL_RateOurApp.h"
#include "Runtime/Rating/UI/VL_UserFeedback.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/Rewards/UI/VL_DailyRewardCalendar.h"
#include "Runtime/Statistics/ShownStatistics.h"
#include "Runtime/Survey/SurveyController.h"
#include "Runtime/Survey/UI/Survey.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/UI/ModalWindows/VL_AboutUs.h"
#include "Runtime/UI/ModalWindows/VL_BottomSheetStatistics.h"
#include "Runtime/UI/ModalWindows/VL_ContinueGamePromptPopup.h"
#include "Runtime/UI/ModalWindows/VL_ContinueGamePromptPopupWithRules.h"
#include "Runtime/UI/ModalWindows/VL_RulesSheet.h"
#include "Runtime/UI/Settings/VL_BottomSheetGameSettings.h"
#include "Runtime/UI/VL_ConfirmationPopup.h"

namespace Vorlane::UI {

// The result tells whether a prompt was opened. On false the callback has not been called and
// never will be, so the caller has to start or continue the game itself.
bool ModalManager::RequestGamePromptPopup(const GameModeConfig& gameMode,
                                          std::function<void(const GameModeConfig&, bool)> startOrContinueGameCallback,
                                          bool canContinue)
{
    const auto promptType = Home::HomeController::HomeGamePromptType();
    // The rules prompt opens whether or not there is a game to continue; canContinue is only
    // passed on to it.
    if (promptType == Home::HOME_GAME_PROMPT_TYPE::RULES) {
        NewPopup<VL_ContinueGamePromptPopupWithRules>("VL_ContinueGamePromptPopupWithRulesView")
            ->Show(gameMode, std::move(startOrContinueGameCallback), canContinue, true);
        return true;
    }
    // AUTO asks only when there is a choice to make. With canContinue false it falls through to
    // the final return, and no prompt appears.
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
    // Prompt also shows the popup, so no Show follows here as it does for the confirmation
    // prompts.
    NewPopup<VL_AboutUs>("VL_AboutUsView")->Prompt();
}

void ModalManager::RequestSettingsPrompt()
{
    // No listener: an option tells `VorlaneAdapter` itself whenever it is stored, so a second report would announce
    // one change twice.
    NewModal<VL_BottomSheetGameSettings>("VL_BottomSheetGameSettingsView")
        ->Prompt(VL_Localization_Key::VL_MainMenu_GeneralSettings, ScreenType::SETTINGS,
                 ProjectSettings::Instance().gameOptions.items, nullptr);
}

void ModalManager::RequestStatisticsDialog()
{
    // An override from the game settings takes the place of the standard template. It must yield a
    // VL_BottomSheetStatistics as well, since Prompt is called on the result at once.
    const QString& replacement = GameSettings::instance().statisticsBottomSheetTemplateOverride;
    NewModal<VL_BottomSheetStatistics>(replacement.isEmpty() ? "VL_BottomSheetStatisticsView" : replacement)
        ->Prompt(VL_Localization_Key::VL_MainMenu_Statistics, ShownStatistics(), DebugStatistics());
}

void ModalManager::RequestCustomizationPrompt()
{
    using Store = Customization::UI::VL_CustomizationStore;
    // With the store switched off by remote config, the request still answers the player, with the
    // coming-soon prompt.
    if (RemoteConfigController::GetRCValueForGeneric(RCVorlaneInternal::RCVL_CUSTOM_STORE_ENABLED, true))
        NewModal<Store>(Store::templateName)->Show();
    else
        RequestNYIPopup(LocalizationController::GetString("VL_MainMenu_Customization"));
}

void ModalManager::RequestCrossPromotionModal()
{
    // Without an eligible app the modal would have nothing to offer, so the coming-soon prompt
    // takes its place.
    if (CrossPromotion::CrossPromotionController::GetEligibelApps().empty())
        RequestNYIPopup(LocalizationController::GetString("VL_MainMenu_MoreGames"));
    else
        NewModal<CrossPromotion::CrossPromotionModal>("CrossPromotionModalView")->Show().Forget();
}

// Not a coroutine: the modal's own task is handed on to the caller. In the inactive case the task
// is already complete, so a caller that awaits it goes on at once and does not wait for the
// coming-soon prompt to close.
Task<> ModalManager::RequestPlayerProfileModal()
{
    if (PlayerProfileController::IsPlayerProfileActive())
        return NewModal<PlayerProfileScreen>("PlayerProfileScreenView")->ShowAsync();
    RequestNYIPopup(LocalizationController::GetString(VL_Localization_Key::VL_MainMenu_PlayerProfile));
    return Completed();
}

Task<> ModalManager::RequestDailyRewardCalendar()
{
    // Show is not awaited and the returned task is already complete, so awaiting this request does
    // not wait for the calendar to finish appearing or to close.
    NewPopup<VL_DailyRewardCalendar>("VL_DailyRewardCalendarView")->Show();
    return Completed();
}

// Callers have to test the awaited pointer before they use it. An empty vcType is passed on to the
// store as it is.
Task<CurrenciesStore::VCStore*> ModalManager::RequestVCStore(std::optional<Currencies::VirtualCurrencyType> vcType)
{
    if (IAP::IAPController::instance().IsInitialized())
        return NewModal<CurrenciesStore::VCStore>("VCStoreView")->Show(vcType);
    RequestErrorPrompt(VL_Localization_Key::VL_Generic_Error_Message_Store);
    return Completed<CurrenciesStore::VCStore*>(nullptr);
}

CurrenciesStore::FreeVCPopupBase* ModalManager::RequestFreeVCPopup(Currencies::VirtualCurrencyType vcType, int vcAmount)
{
    // The currency decides the template, so each template named there must yield a class derived
    // from FreeVCPopupBase. The popup is already told to show when the caller receives it.
    auto* offer = NewPopup<CurrenciesStore::FreeVCPopupBase>(
        Currencies::VirtualCurrenciesController::GetVCFreePopupTemplate(vcType));
    offer->Show(vcType, vcAmount);
    return offer;
}

// Opens a prompt only when the product exists, the store knows it and its price is not refused. In
// the other cases it returns without telling the player anything.
void ModalManager::RequestRemoveAdsConfirmationPopup()
{
    using IAP::IAPController;
    if (!IAPController::RemoveAdsProductExist())
        return;
    // Held as a copy, because the callback below needs the id after this function has returned.
    const QString productId = IAPController::RemoveAdsProductId();
    const std::optional<StoreProduct> product = IAPController::GetProduct(productId);
    // The test for a missing product comes first, so the price is checked only on a product that
    // is there. The log message then uses the same distinction to name the cause.
    if (!product || IAPController::HasRefusedPrice(product)) {
        Debug::LogError((product ? "The store gives a price below zero to the remove-ads product '"
                                 : "The store does not know the remove-ads product '") +
                        productId + "'");
        return;
    }

    // What the store gives for nothing is earned with a video, and says so rather than show a price of zero.
    QString price = IAPController::HasPrice(product) ? product->localizedPriceString
                                                     : LocalizationController::GetString("VL_VCStore_Free");
    // Only a real price gets the period. If the price were "4.99" and the period text "Per Month",
    // the button would read "4.99 per month"; a free product keeps the bare word even when it is a
    // subscription.
    if (IAPController::HasPrice(product) && IAPController::RemoveAdsProductType() == ProductType::Subscription)
        price += " " + LocalizationController::GetString("VL_VCStore_SubscriptionPeriod_P1M").toLower();
    RequestConfirmationPrompt(VL_Localization_Key::VL_VCStore_RemoveAds_MrecPopup_Title,
                              VL_Localization_Key::VL_VCStore_RemoveAds_MrecPopup_Text,
                              ConfirmationOption::Yes | ConfirmationOption::Cancel, "REMOVE_ADS_PURCHASE")
        .SetImage(ABAddress("store", "NoAds"), /*stretchToFill=*/true, /*setImageAsHeader=*/false)
        .SetButtonCustomText(ConfirmationOption::Yes, price)
        .SetHighlightedOption(ConfirmationOption::Yes)
        .SetHighlightWithPlainButton()
        .SetCallback([productId](ConfirmationOption answer) {
            // Any answer other than Yes ends here without a purchase. The purchase runs on its own
            // after Yes, and its outcome is not awaited here.
            if (answer == ConfirmationOption::Yes)
                IAPController::PurchaseProductAsync(productId).Forget();
        })
        .Show();
}

void ModalManager::RequestCCPANotice()
{
    NewPopup<CCPAPopup>("CCPAPopupView")->Prompt();
}

// The callback may be empty: RequestRateAppDialog_DEBUG passes nullptr. Calling an empty
// std::function throws, so whoever receives it has to test it first.
void ModalManager::RequestRateAppDialog(std::function<void(bool, int, int)> OnRateAppPopupClosed)
{
    NewPopup<Rating::VL_RateOurApp>("VL_RateOurAppView")->Prompt(std::move(OnRateAppPopupClosed));
}

void ModalManager::RequestUserFeedbackDialog(std::function<void(QStringList)> OnUserFeedbackClosed)
{
    NewPopup<Rating::VL_UserFeedback>("VL_UserFeedbackView")->Prompt(std::move(OnUserFeedbackClosed));
}

void ModalManager::RequestSurveyPrompt(const Survey::SurveyConfig& surveyConfig)
{
    NewModal<Survey::UI::Survey>("SurveyView")->Prompt(surveyConfig);
}

// Goes through the survey controller, since RequestSurveyPrompt needs a configuration and this
// call has none to give.
void ModalManager::TriggerFirstSurvey_DEBUG()
{
    Survey::SurveyController::DEBUG_TriggerFirstSurvey();
}

} // namespace Vorlane::UI
