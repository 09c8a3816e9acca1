#pragma once

#include "Platform/Engine/Templates.h"
#include "Runtime/UI/ModalWindows/VL_ModalWindowPopup.h"

namespace Vorlane {
class VL_FeedbackCheckbox;
}

namespace Vorlane::Rating {

/// The popup in which a player who gave a bad rating ticks their reasons.
class VL_UserFeedback : public Behaviour {
    Q_OBJECT

public:
    using Callback = std::function<void(QStringList tickedReasons)>;

    /// The callback is called only when the player submits.
    void Prompt(Callback callback);
    void OnSubmitClicked();

    TEMPLATE_REF(Vorlane::UI::VL_ModalWindowPopup, popup)
    /// The text of each is the key "VL_Feedback_<reason>".
    TEMPLATE_VALUE(QStringList, reasons)
    TEMPLATE_REF(QQmlComponent, feedbackTemplate)
    TEMPLATE_REF(Platform::Node, reasonsParent)
    TEMPLATE_REF(Platform::Button, btnSubmit)

private:
    /// One per reason.
    std::vector<VL_FeedbackCheckbox*> reasonGos;
    Callback onClosed;
};

} // namespace Vorlane::Rating
