#pragma once

#include "Runtime/Survey/SurveyConfig.h"
#include "Runtime/Survey/SurveyReport.h"
#include "Runtime/Survey/UI/SurveySheetBase.h"

namespace Vorlane::Survey::UI {

/// A sheet whose template has a row of toggles. The answer is the position of the chosen one, counted from 0.
class SurveySheetScale : public SurveySheetBase {
    Q_OBJECT

public:
    bool IsAnswerValid() const override { return result.has_value(); }
    int GetResult() const { return result.value_or(noScore); }

protected:
    void CreateContent() override;

private:
    std::optional<int> result;
};

/// Asks how likely the player is to recommend the game.
class SurveySheetNPS : public SurveySheetScale {
    Q_OBJECT

public:
    void Init();
};

/// Asks for a grade.
class SurveySheetRange : public SurveySheetScale {
    Q_OBJECT

public:
    void Init(const QuestionConfig& config) { InitBase(config.questionId); }
};

} // namespace Vorlane::Survey::UI
