#pragma once

class QQuickItem;

namespace Platform {

/// Hands a control or a label to the platform's accessibility, so that a screen reader finds in the window what a
/// finger finds: each control with its role, its name, its state and what can be done with it, and each label with its
/// text. Qt Quick shows an item there only when asked to, and then knows neither our names nor our actions.
void ExposeToAccessibility(QQuickItem* item);

/// Tells a screen reader that is listening that the item's name has changed.
void AccessibleNameChanged(QQuickItem* item);

} // namespace Platform
