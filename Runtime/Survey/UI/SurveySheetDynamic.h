#pragma once

#include "Platform/Engine/Templates.h"
#include "Runtime/Survey/SurveyConfig.h"
#include "Runtime/Survey/UI/SurveySheetBase.h"

namespace Vorlane::Survey::UI {

/// A question with a list of answers, of which the player chooses one or any number.
class SurveySheetDynamic : public SurveySheetBase {
    Q_OBJECT

public:
    /// The key of an answer's text, from the answer's id.
    static constexpr auto answer_key_format = "VL_Survey_Answer_{0}";

    void Init(const QuestionConfig& questionConfig);

    bool AutoNext() const override { return !IsMultiChoice(); }
    bool IsAnswerValid() const override { return IsMultiChoice() || !result.empty(); }
    /// The ids of the chosen answers, in the order in which they were chosen.
    const QStringList& GetResult() const { return result; }

    /// A toggle with a `LocalizedText` and the property `multiChoice`.
    TEMPLATE_REF(QQmlComponent, answerTemplate)

protected:
    void CreateContent() override;

private:
    bool IsMultiChoice() const { return config.type == QuestionType::MULTI_CHOICE; }
    Toggle* CreateAnswer(const QString& answerId);
    void OnAnswerTicked(const QString& answerId, bool ticked);

    QuestionConfig config;
    QStringList result;
};

} // namespace Vorlane::Survey::UI
