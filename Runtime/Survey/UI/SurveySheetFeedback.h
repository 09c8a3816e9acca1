/*
 * Declares a sheet that the player may leave blank: it counts as valid at any time, and typing
 * never makes it advance by itself.
 */
#pragma once

#include "Platform/Widgets/InputField.h"
#include "Runtime/Survey/SurveyReport.h"
#include "Runtime/Survey/UI/SurveySheetBase.h"

namespace Vorlane::Survey::UI {

/// The last sheet: a free text, and an address to reply to.
class SurveySheetFeedback : public SurveySheetBase {
    Q_OBJECT

public:
    void Init() { InitBase("Feedback"); }

    bool AutoNext() const override { return false; }
    bool IsAnswerValid() const override { return true; }
    // Refers to the live answer, which changes with further typing; copy it to keep one state.
    const FeedbackData& GetResult() const { return result; }

    TEMPLATE_REF(Platform::InputField, feedbackInput)
    TEMPLATE_REF(Platform::InputField, emailInput)

protected:
    void CreateContent() override;

private:
    void Record(InputField* input, std::optional<QString> FeedbackData::* text);

    FeedbackData result;
};

} // namespace Vorlane::Survey::UI
