/*
 * Copies what the player types into the report, through one handler that a pointer to member
 * directs to the right field.
 */
#include "Runtime/Survey/UI/SurveySheetFeedback.h"

#include "Platform/Engine/TemplateType.h"

namespace Vorlane::Survey::UI {

TEMPLATE_TYPE(SurveySheetFeedback);

void SurveySheetFeedback::CreateContent()
{
    Record(feedbackInput, &FeedbackData::feedback);
    Record(emailInput, &FeedbackData::email);
}

void SurveySheetFeedback::Record(InputField* input, std::optional<QString> FeedbackData::* text)
{
    input->ValueChanged.Subscribe(this, [this, text](const QString& typed) {
        // An empty text is stored as an empty string, not as `nullopt`.
        result.*text = typed;
        ResultChanged.Raise();
    });
}

} // namespace Vorlane::Survey::UI

#include "moc_SurveySheetFeedback.cpp"
