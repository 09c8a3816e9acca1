/*
 * Builds one checkbox per configured reason, shows the popup and, on submit, passes the ticked
 * reasons to the callback. Prompt fills reasonGos in the order of reasons, and OnSubmitClicked
 * depends on that order to match them.
 */
#include "Runtime/Rating/UI/VL_UserFeedback.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Misc/UI/VL_AutoLayoutComponentHandler.h"
#include "Runtime/Rating/UI/VL_FeedbackCheckbox.h"

namespace Vorlane::Rating {

TEMPLATE_TYPE(VL_UserFeedback);

void VL_UserFeedback::Prompt(Callback callback)
{
    onClosed = std::move(callback);
    for (const QString& reason : std::as_const(reasons)) {
        auto* checkbox = Instantiate<VL_FeedbackCheckbox>(feedbackTemplate.data(), reasonsParent);
        checkbox->Setup(reason);
        checkbox->toggle->setObjectName("reason-" + reason);
        reasonGos.push_back(checkbox);
    }
    btnSubmit->Clicked.Subscribe(this, &VL_UserFeedback::OnSubmitClicked);

    auto* layouts = VL_AutoLayoutComponentHandler::AddAutoLayoutController(reasonsParent);
    popup->OnShownAction = [layouts] { layouts->DisableLayoutControllersAtEndOfFrame(); };
    popup->Show();
}

void VL_UserFeedback::OnSubmitClicked()
{
    QStringList ticked;
    // Walks both lists in step: with reasons a, b and c and the first and third ticked, the result
    // is a, c. These are the raw reasons, not the translated titles. With nothing ticked the list
    // is empty and the callback still runs.
    for (auto reason = reasons.cbegin(); const VL_FeedbackCheckbox* checkbox : reasonGos) {
        if (checkbox->toggle->IsOn())
            ticked.append(*reason);
        ++reason;
    }
    popup->Hide();
    if (const Callback callback = std::exchange(onClosed, nullptr))
        callback(ticked);
}

} // namespace Vorlane::Rating

#include "moc_VL_UserFeedback.cpp"
