#include "Runtime/Survey/UI/SurveySheetDynamic.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Misc/GameSettings.h"

namespace Vorlane::Survey::UI {

TEMPLATE_TYPE(SurveySheetDynamic);

void SurveySheetDynamic::Init(const QuestionConfig& questionConfig)
{
    config = questionConfig;
    InitBase(config.questionId);
}

void SurveySheetDynamic::CreateContent()
{
    for (const QString& answerId : config.answerIds) {
        Toggle* toggle = CreateAnswer(answerId);
        if (IsMultiChoice())
            toggle->ValueChanged.Subscribe(this, [this, answerId](bool on) { OnAnswerTicked(answerId, on); });
        else
            AddSingleChoice(toggle, [this, answerId] { result = {answerId}; });
    }
}

Toggle* SurveySheetDynamic::CreateAnswer(const QString& answerId)
{
    auto* toggle = Instantiate<Toggle>(answerTemplate.data(), content, {{"multiChoice", IsMultiChoice()}});
    toggle->setObjectName(QString("answer-%1-%2").arg(QuestionId(), answerId));
    toggle->GetComponentInChildren<LocalizedText>()->Set("VL_Survey_Answer_" + answerId,
                                                         {GameSettings::instance().gameName});
    return toggle;
}

void SurveySheetDynamic::OnAnswerTicked(const QString& answerId, bool ticked)
{
    result.removeAll(answerId);
    if (ticked)
        result.append(answerId);
    ResultChanged.Raise();
}

} // namespace Vorlane::Survey::UI

#include "moc_SurveySheetDynamic.cpp"
