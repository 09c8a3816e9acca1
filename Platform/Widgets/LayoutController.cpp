#include "Platform/Widgets/LayoutController.h"

#include "Platform/Widgets/ScrollView.h"

namespace Platform {

namespace {

void RebuildOwnLayout(QQuickItem* item)
{
    for (LayoutController* controller : LayoutControllersOf(item))
        controller->RebuildLayout();
    if (auto* view = qobject_cast<ScrollView*>(item))
        view->FitContent();
}

void RebuildDownAndUp(QQuickItem* item)
{
    RebuildOwnLayout(item);
    for (QQuickItem* child : item->childItems())
        RebuildDownAndUp(child);
    RebuildOwnLayout(item);
}

} // namespace

std::vector<LayoutController*> LayoutControllersOf(QQuickItem* item)
{
    std::vector<LayoutController*> controllers;
    if (auto* own = dynamic_cast<LayoutController*>(item))
        controllers.push_back(own);
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): a failed cast above does not make the item null
    for (QObject* child : item->children()) {
        if (auto* fitter = child->isQuickItemType() ? nullptr : dynamic_cast<LayoutController*>(child))
            controllers.push_back(fitter);
    }
    return controllers;
}

void RebuildLayouts(QQuickItem* root)
{
    // Widths travel down and heights up; the second round hands the final heights down.
    RebuildDownAndUp(root);
    RebuildDownAndUp(root);
}

} // namespace Platform
