#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/Namespaces.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace Vorlane::Survey {

/// The score or grade of a question that was left open.
inline constexpr int noScore = -1;

struct DynamicAnswerData {
    QString questionId;
    /// The chosen answers in the order in which they were chosen, or the one grade.
    QStringList answerId;

    RECORD_FIELDS(questionId, answerId)
};

/// Each is none until the player types in its field.
struct FeedbackData {
    std::optional<QString> feedback;
    std::optional<QString> email;

    RECORD_FIELDS(feedback, email)
};

/// One player's answers to one survey, with what the analysts need to know about that player.
struct SurveyReport {
    /// Takes everything but the answers from the app as it is now.
    static SurveyReport Create(int nps, std::vector<DynamicAnswerData> answers, FeedbackData feedback);

    /// Both are UTC, in the short form of the device's locale.
    QString date;
    QString installdate;
    QString version;
    QString platform;
    QString deviceModel;
    QString segment;
    /// None while the statistic has no value.
    std::optional<int> gamePlayedCount;
    std::optional<int> winningRatio;
    int NPS = noScore;
    std::vector<DynamicAnswerData> answers;
    FeedbackData feedback;

    RECORD_FIELDS(date, installdate, version, platform, deviceModel, segment, gamePlayedCount, winningRatio, NPS,
                  answers, feedback)
};

} // namespace Vorlane::Survey
