/*
 * Turns a survey's cloud document, which holds references to its questions, into a complete
 * definition by fetching them one after another in the document's order.
 */
#include "Runtime/Survey/SurveyConfig.h"

#include "Platform/Services/Cloud/DocumentDatabase.h"
#include "Runtime/Bridges/Firebase/FirebaseManager.h"

namespace Vorlane::Survey {
namespace {

// Taken by value so that the coroutine owns its copy across each suspension, whatever happens to
// the object that Load was called on.
Task<SurveyConfig> ReadQuestions(SurveyConfigFirestore document)
{
    SurveyConfig definition{document.surveyId, {}};
    for (const QString& reference : document.questions) {
        const DocumentSnapshot question = co_await FirebaseManager::ProjectFirestore().DocumentAt(reference).Get();
        // One missing question fails the whole load, so a partial definition is never returned.
        if (!question.Exists())
            throw DataError("There is no survey question " + reference);
        definition.questions.push_back(question.ConvertTo<QuestionConfig>());
    }
    co_return definition;
}

} // namespace

Task<SurveyConfig> SurveyConfigFirestore::Load() const
{
    return ReadQuestions(*this);
}

} // namespace Vorlane::Survey
