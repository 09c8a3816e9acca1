#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Widgets/ScrollView.h"
#include "Runtime/Localization/LocalizedText.h"

namespace Vorlane::Customization::UI {

/// The look of one category in the store, which every kind of category shares.
class CustomizationRow : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(Vorlane::LocalizedText, label)
    TEMPLATE_REF(Platform::ScrollView, scrollView)
    TEMPLATE_REF(Platform::Node, contentParent)
    /// Holds a `CustomizationTile`.
    TEMPLATE_REF(QQmlComponent, itemTemplate)
};

} // namespace Vorlane::Customization::UI
