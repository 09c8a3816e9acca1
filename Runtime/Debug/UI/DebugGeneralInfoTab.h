/*
 * Declares the tab for versions, metrics and identifiers, whose figures are refreshed on
 * activation and whose identifiers are set from outside.
 */
#pragma once

#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Runtime/Debug/UI/OverlayTab.h"

namespace Vorlane {

/// Versions, screen metrics and identifiers.
class DebugGeneralInfoTab : public OverlayTab {
    Q_OBJECT

public:
    void OnActivate() override;
    /// Shows the player's identifiers.
    void OnLoginSuccess();

    TEMPLATE_REF(Platform::Label, txtVersions)
    TEMPLATE_REF(Platform::Label, txtEngineMetrics)
    TEMPLATE_REF(Platform::Label, txtMetrics)
    TEMPLATE_REF(Platform::Label, txtIds)
    TEMPLATE_REF(Platform::Button, btnShareFirebaseInstanceID)
    TEMPLATE_REF(Platform::Button, btnAppsflyerEvents)
    TEMPLATE_REF(Platform::Button, btnToggleDebugCanvas)

protected:
    void OnCreated() override;

private:
    // Runs on past the click that starts it: it waits for the token, then for the share sheet.
    Task<> OnShareFirebaseInstanceIDClicked();
};

} // namespace Vorlane
