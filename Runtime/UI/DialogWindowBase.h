#pragma once

#include "Platform/Widgets/Blocker.h"
#include "Platform/Widgets/Button.h"
#include "Runtime/Localization/LocalizedText.h"
#include "Runtime/UI/VL_AbstractShowable.h"

namespace Vorlane::UI {

/// A window with a title that the player can close. Its template decides whether it starts visible.
class DialogWindowBase : public VL_AbstractShowable {
    Q_OBJECT

public:
    /// Raised when the player or the automatic close closes the dialog, before its hide. `Hide` does not raise it.
    Event<> Closed;

    void SetTitle(const LocalizationKeyGroup& title);
    /// Without `force`, keeping the current choice changes nothing; with it, the blocker that the window has now takes
    /// the choice anew.
    void SetCloseOnBlockerClick(bool active, bool force = false);
    /// Closes the dialog after `delay` seconds of game time.
    void SetAutoClose(double delay);

    /// Also ends when the dialog is destroyed.
    virtual Task<> WaitUntilHidden();
    virtual void OnBlockerClicked() { OnCloseClicked(); }
    virtual void OnCloseClicked();

    TEMPLATE_REF(Vorlane::LocalizedText, txtTitle)
    /// Optional.
    TEMPLATE_REF(Platform::Button, btnClose)
    /// Takes effect when `blocker` is a `Blocker`. A template sets it; code calls `SetCloseOnBlockerClick`.
    TEMPLATE_VALUE(bool, closeOnBlockerClick, true)

protected:
    void OnCreated() override;
    void StopAutoClose() const { autoCloseRoutine.Cancel(); }

private:
    Task<> CloseAfter(double delay);

    Task<> autoCloseRoutine;
    /// The blocker whose clicks close the dialog.
    Ref<Blocker> clickTrigger;
};

} // namespace Vorlane::UI
