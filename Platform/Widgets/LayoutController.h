#pragma once

#include <vector>

class QQuickItem;

namespace Platform {

/// Something that sizes or places items, and can be switched off to leave them where they are.
class LayoutController {
public:
    virtual ~LayoutController() = default;

    virtual bool IsLayoutEnabled() const = 0;
    virtual void SetLayoutEnabled(bool value) = 0;
    /// Does its work now rather than at the end of the frame. Nothing happens while it is switched off.
    virtual void RebuildLayout() = 0;
    /// Switches it off for good.
    virtual void RemoveLayout() = 0;
};

/// The groups and fitters of this item alone.
std::vector<LayoutController*> LayoutControllersOf(QQuickItem* item);

/// Lays out an item and all that is in it now, so that their sizes can be read.
void RebuildLayouts(QQuickItem* root);

} // namespace Platform
