#pragma once

#include "Platform/Engine/Task.h"
#include "Platform/Engine/Templates.h"
#include "Runtime/Currencies/VirtualCurrencyType.h"
#include "Runtime/Localization/LocalizationKeyGroup.h"
#include "Runtime/Misc/SingletonBehaviour.h"
#include "Runtime/UI/ConfirmationOption.h"

namespace Vorlane {
struct GameModeConfig;
}
namespace Vorlane::CurrenciesStore {
class FreeVCPopupBase;
class VCStore;
} // namespace Vorlane::CurrenciesStore
namespace Vorlane::Survey {
struct SurveyConfig;
}

namespace Vorlane::UI {

class VL_ConfirmationPopup;

/// The one way in which dialogs, sheets and stores open. Every request makes a new dialog on a canvas that outlives
/// the scenes. A template is given as a `Template*` or by its name.
class ModalManager : public SingletonBehaviour<ModalManager> {
    Q_OBJECT

public:
    static constexpr auto templateName = "ModalManagerView";

    /// The popup is not shown yet. `screenType` is its name as a screen view.
    static VL_ConfirmationPopup& RequestConfirmationPrompt(const QString& title, const QString& text,
                                                           ConfirmationOption confOptions, const QString& screenType);
    static VL_ConfirmationPopup& RequestConfirmationPrompt(const LocalizationKeyGroup& titleGroup,
                                                           const LocalizationKeyGroup& textGroup,
                                                           ConfirmationOption confOptions, const QString& screenType);
    /// Says that the feature of this name is coming soon.
    static void RequestNYIPopup(const QString& feature);
    static void RequestErrorPrompt(VL_Localization_Key errorMessageKey, const QStringList& args = {});
    static void RequestErrorPrompt(const QString& errorMessage);
    /// The system's own alert, with the first three options. None without any.
    static Task<ConfirmationOption> RequestNativeDialog(QString title, QString message,
                                                        std::vector<ConfirmationOption> confOptions = {
                                                            ConfirmationOption::Continue});

    /// False when the home configuration asks for no such popup. The callback is told whether to continue.
    static bool RequestGamePromptPopup(const GameModeConfig& gameMode,
                                       std::function<void(const GameModeConfig&, bool)> startOrContinueGameCallback,
                                       bool canContinue);
    static void RequestRulesDialog();
    static void RequestAboutUsDialog();
    static void RequestSettingsPrompt();
    static void RequestStatisticsDialog();
    static void RequestCustomizationPrompt();
    static void RequestCrossPromotionModal();
    static Task<> RequestPlayerProfileModal();
    /// Ends once the calendar has begun to show.
    static Task<> RequestDailyRewardCalendar();

    /// Null, after an error prompt, while the purchase service is still starting.
    static Task<CurrenciesStore::VCStore*>
    RequestVCStore(std::optional<Currencies::VirtualCurrencyType> vcType = std::nullopt);
    static CurrenciesStore::FreeVCPopupBase* RequestFreeVCPopup(Currencies::VirtualCurrencyType vcType, int vcAmount);
    static void RequestRemoveAdsConfirmationPopup();

    static void RequestCCPANotice();
    static void RequestRateAppDialog(std::function<void(bool, int, int)> OnRateAppPopupClosed);
    static void RequestUserFeedbackDialog(std::function<void(QStringList)> OnUserFeedbackClosed);
    static void RequestSurveyPrompt(const Survey::SurveyConfig& surveyConfig);

    /// Reserved entries of the home screen, which open nothing.
    static void RequestAchievementsDialog() {}
    static void RequestLeaderboardPrompt() {}

    static void RequestRateAppDialog_DEBUG() { RequestRateAppDialog(nullptr); }
    static void TriggerFirstSurvey_DEBUG();

    /// Shows the window on the template's root and answers with the root's `T`.
    template <class T, class Source>
    static T* ShowCustomPopup(const Source& source)
    {
        return ShowAndForget(NewPopup<T>(source));
    }

    template <class T, class Source>
    static T* ShowCustomModal(const Source& source)
    {
        return ShowAndForget(NewModal<T>(source));
    }

    /// The same once the window is shown; null if it has gone meanwhile.
    template <class T, class Source>
    static Task<T*> ShowCustomPopupAsync(const Source& source)
    {
        return ShowAndWait(NewPopup<T>(source));
    }

    template <class T, class Source>
    static Task<T*> ShowCustomModalAsync(const Source& source)
    {
        return ShowAndWait(NewModal<T>(source));
    }

    /// The parent of sheets and full-screen dialogs.
    TEMPLATE_REF(Platform::Node, modalParent)
    /// The parent of popups, which lie above the sheets.
    TEMPLATE_REF(Platform::Node, popupParent)

private:
    template <class T, class Source>
    static T* NewPopup(const Source& source)
    {
        return Instantiate<T>(source, instance().popupParent);
    }

    template <class T, class Source>
    static T* NewModal(const Source& source)
    {
        return Instantiate<T>(source, instance().modalParent);
    }

    static Task<> ShowWindowOf(const Behaviour* dialog);

    template <class T>
    static T* ShowAndForget(T* dialog)
    {
        ShowWindowOf(dialog).Forget();
        return dialog;
    }

    template <class T>
    static Task<T*> ShowAndWait(T* dialog)
    {
        return HandOver<T>(ShowWindowOf(dialog), dialog);
    }

    /// The dialog is not the first parameter, so that it does not own the task.
    template <class T>
    static Task<T*> HandOver(Task<> shown, Ref<T> dialog)
    {
        co_await shown;
        co_return dialog;
    }
};

} // namespace Vorlane::UI
