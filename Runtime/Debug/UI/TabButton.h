#pragma once

#include "Platform/Widgets/Toggle.h"
#include "Runtime/Debug/UI/OverlayTab.h"
#include "Runtime/Localization/LocalizedText.h"

namespace Vorlane {

/// Chooses one tab of a tabbed sheet. It is named "tab-" and the last word of the tab's title key.
class TabButton : public Behaviour {
    Q_OBJECT

public:
    void Init(OverlayTab* associatedTab, ToggleGroup* toggleGroup, bool isDefault);
    /// Switching the button on brings its tab forward.
    void OnToggleValueChanged(bool active);

    TEMPLATE_REF(Platform::Toggle, btn)
    TEMPLATE_REF(Vorlane::LocalizedText, txt)

private:
    QPointer<OverlayTab> associatedTab;
};

} // namespace Vorlane
