/*
 * Decides when to show the rating popup and handles its answer. TryShowRateApp requests the dialog
 * with OnRateAppPopupClosed as its callback; from there a dismissal schedules the next prompt,
 * while a submitted rating is saved and leads either to the feedback dialog or to the store. The
 * repeat intervals are read anew from the remote configuration at each use.
 */
#include "Runtime/Rating/RateController.h"

#include "Platform/Device/UrlOpener.h"
#include "Runtime/Analytics/AnalyticsController.h"
#include "Runtime/Misc/GameSettings.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserPreferences.h"

namespace Vorlane::Rating {
namespace {

/// None switches the prompt off.
std::optional<std::vector<int>> RepeatIntervals()
{
    // No fallback is passed, so a text that is missing, broken JSON or "null" also gives none.
    return RemoteConfigController::GetRCValueForStruct<std::optional<std::vector<int>>>(
        RCVorlaneInternal::RCVL_RATE_US_REPEAT_INTERVAL);
}

} // namespace

void RateController::TryShowRateApp()
{
    try {
        const auto intervals = RepeatIntervals();
        if (!intervals)
            return;
        // Unlike none, an empty list counts as a configuration error; the throw ends in the catch
        // below and is logged.
        if (intervals->empty())
            throw DataError("The rate prompt has no repeat intervals");

        auto& preferences = UserData::preferences();
        if (preferences.ShouldAskToRate(*intervals) && preferences.ShouldTriggerRateOurAppPopup(*intervals))
            UI::ModalManager::RequestRateAppDialog(OnRateAppPopupClosed);
    } catch (const std::exception& error) {
        instance().LogException(error);
    }
}

void RateController::OnRateAppPopupClosed(bool submitted, int rate, int maxRate)
{
    if (submitted)
        RegisterRateSubmit(rate, maxRate);
    else
        SetupNextRateRequest();
}

void RateController::OnBadRateFeedbackClosed(const QStringList& reasons)
{
    // The callback brings only the reasons, so the stars come from what RegisterRateSubmit stored.
    AnalyticsController::OnRateOurAppSubmited(instance().submittedRate, instance().submittedMaxRate,
                                              Common::JoinStrings(reasons));
    UserData::preferences().SaveFeedbackBadReview(reasons);
}

void RateController::SetupNextRateRequest()
{
    if (const auto intervals = RepeatIntervals())
        UserData::preferences().rateOurAppSettings.SetupNextInterval(*intervals);
    UserData::preferences().Save();
}

void RateController::RegisterRateSubmit(int rate, int maxRate)
{
    instance().submittedRate = rate;
    instance().submittedMaxRate = maxRate;

    // Saved before the feedback dialog is requested, so the rating stays recorded even if the
    // player leaves that dialog without submitting.
    auto& preferences = UserData::preferences();
    preferences.rateOurAppSettings.inGameRating = rate;
    preferences.rateOurAppSettings.requestMade = true;
    preferences.Save();

    // With the threshold at 3, two stars ask for feedback and three open the store page.
    if (rate < RATE_REVIEW_TRESHOLD) {
        UI::ModalManager::RequestUserFeedbackDialog(OnBadRateFeedbackClosed);
    } else {
        AnalyticsController::OnRateOurAppSubmited(rate, maxRate, std::nullopt);
        UrlOpener::Open("market://details?id=" + GameSettings::instance().bundleId);
    }
}

} // namespace Vorlane::Rating
