#pragma once

#include "Platform/Engine/Templates.h"
#include "Runtime/Misc/UI/VL_AutoLayoutComponentHandler.h"
#include "Runtime/Survey/SurveyConfig.h"
#include "Runtime/Survey/SurveyReport.h"
#include "Runtime/UI/ModalWindows/VL_ModalWindowBottomSheet.h"

namespace Vorlane::Survey::UI {

class SurveySheetBase;

/// The survey window: the recommendation score, a sheet for each question, and free feedback, one at a time.
/// Whether it is submitted or closed, it reports what has been answered.
class Survey : public Behaviour {
    Q_OBJECT

public:
    void Prompt(const SurveyConfig& surveyConfig);

    TEMPLATE_REF(Vorlane::UI::VL_ModalWindowBottomSheet, bottomSheet)
    /// Holds the sheets side by side, and slides behind a frame of the width of one.
    TEMPLATE_REF(Platform::Node, sheetView)
    TEMPLATE_REF(Platform::Label, formTracker)
    TEMPLATE_REF(Platform::Button, nextButton)
    TEMPLATE_REF(Platform::Button, previousButton)
    TEMPLATE_REF(QQmlComponent, npsSheetTemplate)
    TEMPLATE_REF(QQmlComponent, choiceSheetTemplate)
    TEMPLATE_REF(QQmlComponent, rangeSheetTemplate)
    TEMPLATE_REF(QQmlComponent, feedbackSheetTemplate)

private:
    template <class Sheet>
    Sheet* AddSheet(Template* source);
    void AddQuestion(const QuestionConfig& question);

    bool IsOnLastSheet() const { return activeSheetId == std::ssize(sheets) - 1; }
    void SetActiveSheetId(int id);
    void RefreshTitle();
    void RefreshButtons();

    void AutoNext(const SurveySheetBase* answered);
    void OnNextButtonClicked();
    void OnPreviousButtonClicked() { SetActiveSheetId(activeSheetId - 1); }
    void OnClosed();

    /// False when the survey has ended already: its buttons can still be hit while it slides away.
    bool SendReportOnce();
    SurveyReport BuildReport() const;

    QString surveyId;
    std::vector<SurveySheetBase*> sheets;
    int activeSheetId = 0;
    Tween slide;
    Tween pendingMove;
    bool reported = false;
    /// Of the page view's content and its sheets.
    Ref<VL_AutoLayoutComponentHandler> sheetViewContentAutoLayoutController;
};

} // namespace Vorlane::Survey::UI
