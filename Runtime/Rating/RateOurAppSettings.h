#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/Namespaces.h"

#include <QStringList>

#include <vector>

namespace Vorlane::Rating {

/// When to ask the player for a rating, and what they answered. It is saved with the preferences.
/// `intervals` are the active days to wait before each prompt; the last repeats, and with none there is no prompt.
struct RateOurAppSettings {
    static constexpr int notStarted = -1;

    /// Whether enough active days have passed. Starts the schedule on first use.
    bool ShouldTrigger(const std::vector<int>& intervals);
    void SetInterval(const std::vector<int>& intervals);
    void SetNextInterval(const std::vector<int>& intervals);
    /// Counts the next interval from today.
    void SetupNextInterval(const std::vector<int>& intervals);
    void SetFeedbackBadReview(const QStringList& reasons) { userFeedbackOnBadReview = reasons.join(", "); }

    /// A rating was submitted, so the prompt never shows again.
    bool requestMade = false;
    /// The day number after which active days count.
    int lastRequestTimestamp = notStarted;
    int intervalIndex = notStarted;
    int nextDistinctDaysCountToAsk = notStarted;
    bool makeRequestOnDay0 = false;
    int inGameRating = 0;
    QString userFeedbackOnBadReview;

    RECORD_FIELDS(requestMade, lastRequestTimestamp, intervalIndex, nextDistinctDaysCountToAsk, makeRequestOnDay0,
                  inGameRating, userFeedbackOnBadReview)
};

} // namespace Vorlane::Rating
