/*
 * Turns the toggles that the template already holds into a scale, so their order among the
 * children decides the score.
 */
#include "Runtime/Survey/UI/SurveySheetScale.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/Localization/LocalizationKeys.h"

namespace Vorlane::Survey::UI {

TEMPLATE_TYPE(SurveySheetNPS);
TEMPLATE_TYPE(SurveySheetRange);

void SurveySheetScale::CreateContent()
{
    for (int position = 0; Toggle * toggle : Rows()->GetComponentsInChildren<Toggle>()) {
        toggle->setObjectName(QString("answer-%1-%2").arg(QuestionId(), QString::number(position)));
        // `position` is captured by value, so each toggle keeps its own number while the count
        // goes on: the third one stores 2.
        AddSingleChoice(toggle, [this, position] { result = position; });
        ++position;
    }
}

void SurveySheetNPS::Init()
{
    InitBase("NPS", {LocalizationController::GetString(GM_Localization_Key::GM_GameType)});
}

} // namespace Vorlane::Survey::UI

#include "moc_SurveySheetScale.cpp"
