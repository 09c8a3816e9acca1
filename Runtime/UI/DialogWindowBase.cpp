/*
 * Gives a window its title and three ways to close: the close button, a click on the blocker and a
 * timer. The button and the timer call OnCloseClicked directly; the blocker goes through
 * OnBlockerClicked, which a subclass can redirect.
 */
#include "Runtime/UI/DialogWindowBase.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Widgets/Blocker.h"
#include "Platform/Widgets/LayoutController.h"
#include "Runtime/Misc/UI/VL_AutoLayoutComponentHandler.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(DialogWindowBase);

void DialogWindowBase::OnCreated()
{
    if (btnClose) {
        btnClose->Clicked.Subscribe(this, &DialogWindowBase::OnCloseClicked);
        // A close button that lays out its own content settles before the dialog is first seen.
        if (!LayoutControllersOf(btnClose).empty())
            VL_AutoLayoutComponentHandler::AddAutoLayoutController(btnClose)->EnableLayoutControllersUntilEndOfFrame();
    }
    // The value passed is the stored one, so without force the early return would skip the first
    // subscription to the blocker.
    SetCloseOnBlockerClick(closeOnBlockerClick, true);
}

void DialogWindowBase::SetCloseOnBlockerClick(bool active, bool force)
{
    if (!force && active == closeOnBlockerClick)
        return;
    closeOnBlockerClick = active;
    // Releasing the old blocker first avoids double subscriptions and stops a replaced blocker
    // from closing this dialog.
    if (clickTrigger)
        clickTrigger->Clicked.Unsubscribe(this);
    clickTrigger = nullptr;
    if (auto* clickable = qobject_cast<Blocker*>(blocker); clickable && active) {
        clickTrigger = clickable;
        clickable->Clicked.Subscribe(this, [this] {
            if (closeOnBlockerClick)
                OnBlockerClicked();
        });
    }
}

void DialogWindowBase::SetTitle(const LocalizationKeyGroup& title)
{
    txtTitle->Set(title);
}

void DialogWindowBase::SetAutoClose(double delay)
{
    // A second call restarts the countdown: 3 s requested while 5 s are running closes the dialog
    // 3 s after the second call.
    StopAutoClose();
    autoCloseRoutine = CloseAfter(delay);
}

Task<> DialogWindowBase::CloseAfter(double delay)
{
    co_await WaitSeconds(delay);
    OnCloseClicked();
}

Task<> DialogWindowBase::WaitUntilHidden()
{
    // The lambda holds a Ref instead of a plain this, so it can notice that the dialog is gone
    // before asking it anything.
    return WaitUntil([dialog = Ref<DialogWindowBase>(this)] { return !dialog || dialog->IsHidden(); });
}

void DialogWindowBase::OnCloseClicked()
{
    Closed.Raise();
    Hide();
}

} // namespace Vorlane::UI

#include "moc_DialogWindowBase.cpp"
