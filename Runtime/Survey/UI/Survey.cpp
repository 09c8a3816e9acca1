/*
 * Drives the survey window from the first sheet to the report. Prompt lays out the sheets in a
 * row, and SetActiveSheetId slides the row so that one is in view and brings the tracker and
 * buttons into line. Moves come from the buttons or, on sheets that allow it, from the answer
 * itself. Submitting and closing meet in SendReportOnce, so a window sends one report however it
 * ends.
 */
#include "Runtime/Survey/UI/Survey.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/TemplateType.h"
#include "Runtime/Localization/LocalizationKeys.h"
#include "Runtime/Survey/SurveyController.h"
#include "Runtime/Survey/UI/SurveySheetDynamic.h"
#include "Runtime/Survey/UI/SurveySheetFeedback.h"
#include "Runtime/Survey/UI/SurveySheetScale.h"

namespace Vorlane::Survey::UI {
namespace {

constexpr double AUTO_NEXT_DELAY = 0.1;
constexpr double slideSeconds = 0.5;

} // namespace

TEMPLATE_TYPE(Survey);

template <class Sheet>
Sheet* Survey::AddSheet(Template* source)
{
    auto* sheet = Instantiate<Sheet>(source, sheetView);
    // The sheet is captured so that AutoNext can tell which one was answered.
    sheet->ResultChanged.Subscribe(this, [this, sheet] { AutoNext(sheet); });
    // The position in this vector is the page number, so sheets must be added in the order in
    // which they are shown.
    sheets.push_back(sheet);
    return sheet;
}

void Survey::Prompt(const SurveyConfig& surveyConfig)
{
    surveyId = surveyConfig.surveyId;
    AddSheet<SurveySheetNPS>(npsSheetTemplate)->Init();
    for (const QuestionConfig& question : surveyConfig.questions)
        AddQuestion(question);
    AddSheet<SurveySheetFeedback>(feedbackSheetTemplate)->Init();

    nextButton->Clicked.Subscribe(this, &Survey::OnNextButtonClicked);
    previousButton->Clicked.Subscribe(this, &Survey::OnPreviousButtonClicked);
    bottomSheet->Closed.Subscribe(this, &Survey::OnClosed);

    // Has to exist before the first SetActiveSheetId below, whose RefreshButtons skips the layout
    // of the sheets while this is unset.
    sheetViewContentAutoLayoutController = VL_AutoLayoutComponentHandler::AddAutoLayoutControllerWithInit(
        sheetView, {.includeChildren = true, .getEnabledComponentsOnly = true});
    bottomSheet->OnShownAction = [this] {
        sheetViewContentAutoLayoutController->DisableLayoutControllersAtEndOfFrame();
    };

    SetActiveSheetId(0);
    bottomSheet->Show();
}

// A choice question without answers gets no sheet, so it is missing from the page count and from
// the report too.
void Survey::AddQuestion(const QuestionConfig& question)
{
    switch (question.type) {
    case QuestionType::SINGLE_CHOICE:
    case QuestionType::MULTI_CHOICE:
        // A single choice among nothing would be a dead end.
        if (!question.answerIds.empty())
            AddSheet<SurveySheetDynamic>(choiceSheetTemplate)->Init(question);
        break;
    case QuestionType::GRADE_RANGE: AddSheet<SurveySheetRange>(rangeSheetTemplate)->Init(question); break;
    }
}

void Survey::SetActiveSheetId(int id)
{
    // With five sheets, -1 becomes 0 and 5 becomes 4, so callers may step past either end. There
    // must be at least one sheet, which Prompt ensures by adding the score and feedback sheets
    // every time.
    activeSheetId = std::clamp(id, 0, static_cast<int>(sheets.size()) - 1);
    // Otherwise a button pressed just after an answer would move one sheet, and the waiting
    // automatic move would then skip another.
    pendingMove.Cancel();
    slide.Cancel();
    // The row moves against the sheet's own offset: a sheet at x = 800 comes into view when the
    // row is at -800.
    slide = Tween::MoveX(sheetView, -sheets[activeSheetId]->node()->x(), slideSeconds).Ease(Ease::InQuart);
    RefreshTitle();
    RefreshButtons();
}

void Survey::RefreshTitle()
{
    formTracker->SetText(Format("{0}/{1}", activeSheetId + 1, std::ssize(sheets)));
}

void Survey::RefreshButtons()
{
    using enum VL_Localization_Key;
    previousButton->SetInteractable(activeSheetId > 0);
    // A sheet that moves on by itself needs no button, except on the last page, where the button
    // submits.
    nextButton->SetActive(IsOnLastSheet() || !sheets[activeSheetId]->AutoNext());
    nextButton->GetComponentInChildren<LocalizedText>()->Set(IsOnLastSheet() ? VL_Survey_Submit : VL_Survey_Next);
    // The new label and visibility can change the size of the buttons, so their layout runs again
    // until the end of the frame.
    if (auto* buttons = qobject_cast<Node*>(nextButton->parentItem()))
        VL_AutoLayoutComponentHandler::AddAutoLayoutController(buttons)->EnableLayoutControllersUntilEndOfFrame();
    if (sheetViewContentAutoLayoutController)
        sheetViewContentAutoLayoutController->EnableLayoutControllersUntilEndOfFrame();
}

void Survey::AutoNext(const SurveySheetBase* answered)
{
    // An answer can still be changed while its sheet slides out. That must not skip the one that slides in.
    if (answered != sheets[activeSheetId] || !answered->AutoNext() || pendingMove.IsRunning())
        return;
    // The page is read when the delay ends. It is still the answered one, because every change of
    // page cancels this call.
    pendingMove = Tween::DelayedCall(this, AUTO_NEXT_DELAY, [this] { SetActiveSheetId(activeSheetId + 1); });
}

void Survey::OnNextButtonClicked()
{
    if (!IsOnLastSheet()) {
        SetActiveSheetId(activeSheetId + 1);
    } else if (SendReportOnce()) {
        SurveyController::SurveySubmitted();
        // The report is already marked as sent, so if hiding raises Closed, OnClosed does not
        // record the submitted survey as skipped.
        bottomSheet->Hide();
    }
}

// Closing early still uploads the answers given so far, but counts as a skip for the delay before
// the next survey.
void Survey::OnClosed()
{
    if (SendReportOnce())
        SurveyController::SurveySkipped();
}

bool Survey::SendReportOnce()
{
    // Sets the flag and tests its old value in one step: the first call sees false and goes on,
    // and later calls see true and stop.
    if (std::exchange(reported, true))
        return false;
    // The window does not wait for the upload, so true means that sending has begun, not that it
    // succeeded.
    SurveyController::UploadReport(surveyId, ToJson(BuildReport())).Forget();
    return true;
}

SurveyReport Survey::BuildReport() const
{
    // Choices come first and grades after them, whatever the page order. A grade question followed
    // by a choice question is reported in reverse, so answers have to be matched by question id.
    std::vector<DynamicAnswerData> answers;
    for (const auto* choice : sheetView->GetComponentsInChildren<SurveySheetDynamic>())
        answers.push_back({choice->QuestionId(), choice->GetResult()});
    // A grade is stored as a list of one text, so a 4 becomes {"4"} and fits the same field as the
    // chosen answers.
    for (const auto* range : sheetView->GetComponentsInChildren<SurveySheetRange>())
        answers.push_back({range->QuestionId(), {QString::number(range->GetResult())}});
    return SurveyReport::Create(sheetView->GetComponentInChildren<SurveySheetNPS>()->GetResult(), std::move(answers),
                                sheetView->GetComponentInChildren<SurveySheetFeedback>()->GetResult());
}

} // namespace Vorlane::Survey::UI

#include "moc_Survey.cpp"
