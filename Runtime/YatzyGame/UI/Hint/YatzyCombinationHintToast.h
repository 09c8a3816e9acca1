#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Runtime/Localization/LocalizationKeyGroup.h"
#include "Runtime/YatzyGame/UI/BoardTypes.h"

namespace Yatzy::UI {

class YatzyCombination;

/// A speech bubble that explains a row of the score sheet for a few seconds.
class YatzyCombinationHintToast : public Behaviour {
    Q_OBJECT

public:
    void ShowToast(const YatzyCombination& combination, const LocalizationKeyGroup& text);

private:
    TEMPLATE_REF(LocalizedText, toastText)
    TEMPLATE_REF(Node, toastArrowLeft)
    TEMPLATE_REF(Node, toastArrowRight)
    /// The points of the toast that are laid on a row of the left and of the right column.
    TEMPLATE_REF(Node, toastAnchorLeft)
    TEMPLATE_REF(Node, toastAnchorRight)
    TEMPLATE_VALUE(double, toastDuration, 3)
};

} // namespace Yatzy::UI
