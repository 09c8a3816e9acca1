#pragma once

#include "Platform/Widgets/Button.h"
#include "Runtime/Debug/UI/OverlayTab.h"

namespace Vorlane {

/// Leads to the ad mediation's own debugger.
class DebugAdsTab : public OverlayTab {
    Q_OBJECT

public:
    TEMPLATE_REF(Platform::Button, buttonShowMediationDebbuger)

protected:
    void OnCreated() override;
};

} // namespace Vorlane
