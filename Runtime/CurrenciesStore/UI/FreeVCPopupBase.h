#pragma once

#include "Runtime/Currencies/VirtualCurrencyType.h"
#include "Runtime/UI/ModalWindows/VL_ModalWindowPopup.h"

namespace Vorlane::CurrenciesStore {

/// A popup that offers some currency for watching a video. The reward outlives the popup.
class FreeVCPopupBase : public Behaviour {
    Q_OBJECT

public:
    virtual void Show(Currencies::VirtualCurrencyType type, int amount);
    virtual Task<> WaitUntilHidden() { return popup->WaitUntilHidden(); }

    TEMPLATE_REF(Vorlane::UI::VL_ModalWindowPopup, popup)
    TEMPLATE_REF(Platform::Button, button)

protected:
    virtual void Initialize(Currencies::VirtualCurrencyType type, int amount);

private:
    Task<> WatchVideo();

    Currencies::VirtualCurrencyType vcType = Currencies::VirtualCurrencyType::GEMS;
    int vcAmount = 0;
};

} // namespace Vorlane::CurrenciesStore
