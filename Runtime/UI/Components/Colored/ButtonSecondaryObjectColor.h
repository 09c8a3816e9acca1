#pragma once

#include "Runtime/UI/Components/Colored/ButtonSecondaryObject.h"

namespace Vorlane::UI {

/// Follows the nearest button unless it is given one, with colours as `VL_CustomColor::FromText` reads them.
class ButtonSecondaryObjectColor : public ButtonSecondaryObject {
    Q_OBJECT

public:
    TEMPLATE_VALUE(QString, normalColor, "ktrWhite")
    TEMPLATE_VALUE(QString, disabledColor, "ktrGrey")

protected:
    QColor StateColor(bool state) const override;
    void OnStart() override;
};

} // namespace Vorlane::UI
