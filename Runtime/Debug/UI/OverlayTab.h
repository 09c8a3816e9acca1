#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

class OverlayTabbedSheetTemplate;

/// One page of a tabbed sheet. Its node is active while it is the chosen one.
class OverlayTab : public Behaviour {
    Q_OBJECT

public:
    void OnAwake(OverlayTabbedSheetTemplate* sheet, int index);
    /// Makes this the chosen tab.
    void Activate() const;

    /// The sheet has been set up.
    virtual void OnSetup() {}
    /// The sheet opens with this tab among those it offers.
    virtual void OnShow() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    /// False keeps the sheet open.
    virtual Task<bool> CanHide() { return Completed(true); }
    virtual void OnHidden() {}

    TEMPLATE_VALUE(QString, titleKey)

private:
    OverlayTabbedSheetTemplate* overlayTabbedSheet = nullptr;
    int indexOnParent = 0;
};

} // namespace Vorlane
