#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Runtime/Namespaces.h"

namespace Vorlane::UI {

/// Says whether the bottom banner goes with a window.
class VL_WindowAd : public Behaviour {
    Q_OBJECT

public:
    void ShowAdsAuto() const;
    void HideAdsAuto() const;
    static void DisplayBanner();

    TEMPLATE_VALUE(bool, showBanner, false)
};

} // namespace Vorlane::UI
