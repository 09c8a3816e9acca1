/*
 * Gives survey sheets their common behaviour: setting the question text, scrolling only on
 * overflow, and choosing a single answer. Derived sheets build their rows in CreateContent, and
 * choices made through AddSingleChoice raise ResultChanged.
 */
#include "Runtime/Survey/UI/SurveySheetBase.h"

#include "Platform/Data/Format.h"

namespace Vorlane::Survey::UI {

void SurveySheetBase::InitBase(const QString& id, const QStringList& questionParams)
{
    // Set before CreateContent, so derived sheets can already use QuestionId there. An id of "q1"
    // gives the key "VL_Survey_Question_q1".
    questionId = id;
    question->Set(Format(question_key_format, id), questionParams);
    CreateContent();
}

void SurveySheetBase::OnUpdate()
{
    // Rows that fit the sheet stay put under a finger.
    auto* view = Rows()->GetComponentInParent<ScrollView>();
    if (view && view->IsScrollEnabled() != content->ContentSizeFitterEnabled())
        view->SetScrollEnabled(content->ContentSizeFitterEnabled());
}

void SurveySheetBase::AddSingleChoice(Toggle* toggle, std::function<void()> choose)
{
    auto* group = node()->GetOrAddComponent<ToggleGroup>();
    // Lets a tap on the chosen toggle switch it off, which raises ValueChanged and so reaches the
    // handler below.
    group->allowSwitchOff = true;
    toggle->SetGroup(group);
    toggle->ValueChanged.Subscribe(this, [this, toggle, group, choose = std::move(choose)](bool on) {
        // When B replaces A, A's handler gets false while B is active and stops. When A is tapped
        // again, no toggle is active, so A is chosen anew.
        const bool gaveWayToAnother = !on && group->ActiveToggle();
        if (gaveWayToAnother)
            return;
        // Setting it with a notification would call this handler again and report the answer
        // twice.
        toggle->SetIsOnWithoutNotify(true);
        choose();
        ResultChanged.Raise();
    });
}

} // namespace Vorlane::Survey::UI

#include "moc_SurveySheetBase.cpp"
