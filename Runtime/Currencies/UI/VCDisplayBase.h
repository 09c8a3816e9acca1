#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Runtime/Currencies/VirtualCurrencyType.h"

namespace Vorlane::Currencies::UI {

/// The counter of one currency, with a button that opens the store. It follows the wallet while it is enabled.
class VCDisplayBase : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_ENUM(VirtualCurrencyType, vcType, GEMS)
    TEMPLATE_REF(Label, txtVC)
    TEMPLATE_REF(Button, addVCButton)

    /// These change only what is shown, until the balance next changes.
    void UpdateVCAmount(int amount);
    void UpdateVCDiff(int diff);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    virtual void OnVCAmountChanged(int diff);
    virtual void OnAddVCButtonPressed();

private:
    int vcAmount = 0;
};

class GemCurrencyDisplay : public VCDisplayBase {
    Q_OBJECT
};

class ExtraRollCurrencyDisplay : public VCDisplayBase {
    Q_OBJECT
};

} // namespace Vorlane::Currencies::UI
