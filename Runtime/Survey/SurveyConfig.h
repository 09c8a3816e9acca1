#pragma once

#include "Platform/Data/EnumNames.h"
#include "Platform/Data/Record.h"
#include "Platform/Engine/Task.h"
#include "Runtime/Namespaces.h"

#include <QStringList>

#include <vector>

namespace Vorlane::Survey {

NAMED_ENUM(QuestionType, SINGLE_CHOICE, MULTI_CHOICE, GRADE_RANGE);

/// A question, as its cloud document gives it. The ids are the ends of text keys.
struct QuestionConfig {
    QString questionId;
    QuestionType type = QuestionType::SINGLE_CHOICE;
    QStringList answerIds;

    RECORD_FIELDS(questionId, type, answerIds)
};

/// The definition of a survey: what is asked between the recommendation score and the free feedback.
struct SurveyConfig {
    QString surveyId;
    std::vector<QuestionConfig> questions;

    /// Stands in for a definition that could not be read.
    static SurveyConfig Default() { return {"Default", {}}; }
};

/// The cloud document of a definition.
struct SurveyConfigFirestore {
    QString surveyId;
    /// References to documents of "survey_question_configs".
    QStringList questions;

    /// Reads the questions, and fails with the first that cannot be read.
    Task<SurveyConfig> Load() const;

    RECORD_FIELDS(surveyId, questions)
};

} // namespace Vorlane::Survey
