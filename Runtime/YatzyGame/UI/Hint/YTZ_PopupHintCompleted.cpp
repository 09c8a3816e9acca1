/*
 * Shows the closing popup and reports once that it was closed. Both the button and the popup's own
 * ways of closing end in OnClosed, which runs the callback and later destroys the node.
 */
#include "Runtime/YatzyGame/UI/Hint/YTZ_PopupHintCompleted.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Widgets/Button.h"
#include "Runtime/UI/ModalWindows/VL_ModalWindowPopup.h"

namespace Yatzy::UI {

// The callback must not be empty: OnClosed takes an empty one as already handled and then does not
// destroy the node either.
void YTZ_PopupHintCompleted::Show(std::function<void()> onClosed)
{
    OnPopupClosed = std::move(onClosed);
    btnOk->Clicked.Subscribe(this, &YTZ_PopupHintCompleted::OnOkClicked);
    popup->Closed.Subscribe(this, &YTZ_PopupHintCompleted::OnClosed);
    popup->Show();
}

void YTZ_PopupHintCompleted::OnOkClicked()
{
    popup->OnCloseClicked();
}

void YTZ_PopupHintCompleted::OnClosed()
{
    constexpr double lingerSeconds = 2;
    // Emptying the member first makes a second Closed do nothing, so neither the callback nor the
    // destruction is repeated.
    if (const auto callback = std::exchange(OnPopupClosed, nullptr)) {
        Tween::DelayedCall(this, lingerSeconds, [this] { Destroy(node()); });
        callback();
    }
}

TEMPLATE_TYPE(YTZ_PopupHintCompleted);

} // namespace Yatzy::UI

#include "moc_YTZ_PopupHintCompleted.cpp"
