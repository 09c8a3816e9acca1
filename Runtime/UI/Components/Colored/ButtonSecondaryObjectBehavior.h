#pragma once

#include "Runtime/UI/Components/Colored/ButtonSecondaryObject.h"

namespace Vorlane::UI {

/// Follows the button of the template, with plain colours.
class ButtonSecondaryObjectBehavior : public ButtonSecondaryObject {
    Q_OBJECT

public:
    TEMPLATE_VALUE(QColor, normalColor, Qt::white)
    TEMPLATE_VALUE(QColor, disabledColor, Qt::gray)

protected:
    QColor StateColor(bool state) const override { return state ? normalColor : disabledColor; }
    void OnCreated() override { SetInteractable(!btn || btn->IsInteractable()); }
};

} // namespace Vorlane::UI
