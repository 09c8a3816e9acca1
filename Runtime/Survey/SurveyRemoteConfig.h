#pragma once

#include "Runtime/Game/TriggeredAction.h"

#include <memory>
#include <vector>

namespace Vorlane::Survey {

/// When one survey is offered.
struct SurveyRemoteConfig {
    std::shared_ptr<TriggeredAction_Deprecated> Condition;
    /// The name of its definition in the cloud.
    QString SurveyId;
    /// The chance, in percent, of the one roll that an installation gets.
    int Probability = 0;

    RECORD_FIELDS(Condition, SurveyId, Probability)
};

/// The value of `RCVL_SURVEYS_CONFIG`.
struct SurveyRemoteConfigGlobal {
    std::vector<SurveyRemoteConfig> Configs;
    /// Days of peace after a submitted survey.
    int SurveySubmissionDelay = 0;
    /// Days of peace after a survey that was closed without submitting.
    int SurveyDisplayDelay = 0;

    RECORD_FIELDS(Configs, SurveySubmissionDelay, SurveyDisplayDelay)
};

} // namespace Vorlane::Survey
