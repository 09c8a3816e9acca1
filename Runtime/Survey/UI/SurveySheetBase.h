#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Widgets/ScrollView.h"
#include "Platform/Widgets/Toggle.h"
#include "Runtime/Localization/LocalizedText.h"
#include "Runtime/Misc/UI/AutoSizedScrollViewContent.h"

namespace Vorlane::Survey::UI {

/// One page of a survey: a question and the means to answer it, in rows that scroll only when they do not fit.
class SurveySheetBase : public Behaviour {
    Q_OBJECT

public:
    /// The key of a question's text, from the question's id.
    static constexpr auto question_key_format = "VL_Survey_Question_{0}";

    Event<> ResultChanged;

    const QString& QuestionId() const { return questionId; }
    /// Whether an answer takes the player to the next sheet.
    virtual bool AutoNext() const { return true; }
    virtual bool IsAnswerValid() const = 0;

    TEMPLATE_REF(Vorlane::LocalizedText, question)
    /// Holds the rows of the question and its answers.
    TEMPLATE_REF(Vorlane::AutoSizedScrollViewContent, content)

protected:
    void InitBase(const QString& id, const QStringList& questionParams = {});
    virtual void CreateContent() = 0;
    /// The node that holds the rows.
    Node* Rows() const { return content->node(); }

    void OnUpdate() override;

    /// Makes the toggle one of the sheet's answers, of which one stays chosen. A tap on the chosen one counts as
    /// choosing it again: it is the way onwards for a player who has come back to the sheet.
    void AddSingleChoice(Toggle* toggle, std::function<void()> choose);

private:
    QString questionId;
};

} // namespace Vorlane::Survey::UI
