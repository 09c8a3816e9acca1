#pragma once

#include "Runtime/BaseService.h"

namespace Vorlane::Rating {

/// Asks the player, now and then, to rate the app, until they do. A good rating leads to the store's page, a bad one to
/// the question what is wrong.
class RateController : public BaseService<RateController> {
public:
    /// The fewest stars of a good rating.
    static constexpr int RATE_REVIEW_TRESHOLD = 3;

    /// Opens the prompt when it is due. Failures are logged.
    static void TryShowRateApp();

    static void OnRateAppPopupClosed(bool submitted, int rate, int maxRate);
    static void OnBadRateFeedbackClosed(const QStringList& reasons);

private:
    static void SetupNextRateRequest();
    static void RegisterRateSubmit(int rate, int maxRate);

    // Of the last rating: a bad one is reported only with its reasons.
    int submittedRate = 0;
    int submittedMaxRate = 0;
};

} // namespace Vorlane::Rating
