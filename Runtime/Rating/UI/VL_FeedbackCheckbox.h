#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Widgets/Toggle.h"
#include "Runtime/Localization/LocalizedText.h"

namespace Vorlane {

/// One reason that the player can tick in the feedback popup.
class VL_FeedbackCheckbox : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(Platform::Toggle, toggle)
    TEMPLATE_REF(Vorlane::LocalizedText, txtTitle)

    /// An empty key leaves the template's title.
    void Setup(const QString& titleKey);
};

} // namespace Vorlane
