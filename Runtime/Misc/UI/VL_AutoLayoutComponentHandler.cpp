/*
 * Collects the layout controllers of a node, and if asked those of all items below it, then runs
 * or removes them at once, at the end of the frame or after a delay. `SetUp` collects once; the
 * public methods that act on the controllers go through it first, so they also work before the
 * handler has been enabled. Delayed work waits in a coroutine and ends in `RunPass` or
 * `RemoveLayoutControllers`.
 */
#include "Runtime/Misc/UI/VL_AutoLayoutComponentHandler.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Widgets/LayoutController.h"

namespace Vorlane {

TEMPLATE_TYPE(VL_AutoLayoutComponentHandler);

VL_AutoLayoutComponentHandler* VL_AutoLayoutComponentHandler::AddAutoLayoutController(Node* object)
{
    return object->GetOrAddComponent<VL_AutoLayoutComponentHandler>();
}

VL_AutoLayoutComponentHandler* VL_AutoLayoutComponentHandler::AddAutoLayoutControllerWithInit(
    Node* object, const VL_AutoLayoutComponentControllerInitValues& initValues)
{
    // The set-up runs when the handler becomes active, and has to see the values.
    const bool wasActive = object->IsActive();
    object->SetActive(false);
    auto* handler = AddAutoLayoutController(object);
    handler->includeChildren = initValues.includeChildren;
    handler->getEnabledComponentsOnly = initValues.getEnabledComponentsOnly;
    handler->autoDisableAt = initValues.autoDisableAt;
    handler->autoRemoveAt = initValues.autoRemoveAt;
    handler->autoRemoveSelf = initValues.autoRemoveSelf;
    // Brings an active object back, which enables a new handler and so runs `SetUp` with the
    // values in place. An object that was inactive stays so. A handler that was set up earlier
    // keeps what it has collected.
    object->SetActive(wasActive);
    return handler;
}

void VL_AutoLayoutComponentHandler::OnEnabled()
{
    SetUp();
    // A pass that was asked for while the node was inactive is still marked, and is started here.
    if (isDisablingAtEOFScheduled)
        DisableLayoutControllersAtEndOfFrame();
}

void VL_AutoLayoutComponentHandler::SetUp()
{
    // The flag is raised before the work, because the methods called below call `SetUp` themselves
    // and would otherwise recurse without end.
    if (std::exchange(setupCompleted, true))
        return;
    Collect(node());

    // A pass at or after the removal would find an empty list, so it is dropped: a pass at 3 and a
    // removal at 2 leave just the removal.
    if (autoRemoveAt > 0 && autoDisableAt >= autoRemoveAt)
        autoDisableAt = 0;
    if (autoDisableAt > 0 && !layoutControllers.empty())
        DisableLayoutControllersAfter(autoDisableAt);
    // Even with nothing collected the timer is needed when the handler is to remove itself.
    if (autoRemoveAt > 0 && (!layoutControllers.empty() || autoRemoveSelf))
        RemoveLayoutControllersAfter(autoRemoveAt, autoRemoveSelf);
}

void VL_AutoLayoutComponentHandler::Collect(QQuickItem* item)
{
    for (LayoutController* controller : LayoutControllersOf(item)) {
        // The filter looks at the state at the time of collection; a controller switched on later
        // is not added.
        if (!getEnabledComponentsOnly || controller->IsLayoutEnabled())
            layoutControllers.emplace_back(dynamic_cast<QObject*>(controller));
    }
    for (QQuickItem* child : includeChildren ? item->childItems() : QList<QQuickItem*>())
        Collect(child);
}

void VL_AutoLayoutComponentHandler::RunPass()
{
    for (const auto& component : layoutControllers) {
        // The list holds `QObject` references, so a cast leads back to the controller; it gives
        // null for one that has been destroyed meanwhile.
        if (auto* controller = dynamic_cast<LayoutController*>(component.get())) {
            controller->SetLayoutEnabled(true);
            controller->RebuildLayout();
        }
    }
}

void VL_AutoLayoutComponentHandler::EnableLayoutControllers()
{
    SetUp();
    RunPass();
}

void VL_AutoLayoutComponentHandler::EnableLayoutControllersUntilEndOfFrame()
{
    EnableLayoutControllers();
    DisableLayoutControllersAtEndOfFrame();
}

void VL_AutoLayoutComponentHandler::DisableLayoutControllersAtEndOfFrame()
{
    SetUp();
    // Marked even if no pass can start now, so that `OnEnabled` can catch up. While a pass is
    // waiting, further calls join it: three calls in a frame lead to one pass.
    isDisablingAtEOFScheduled = true;
    if (node()->IsActiveInHierarchy() && !endOfFramePass.IsRunning())
        endOfFramePass = RunPassAtEndOfFrame();
}

void VL_AutoLayoutComponentHandler::DisableLayoutControllersAfter(double delayInSecs)
{
    SetUp();
    RunPassAfter(WaitSeconds(delayInSecs)).Forget();
}

void VL_AutoLayoutComponentHandler::RemoveLayoutControllersAtEndOfFrame(bool removeSelf)
{
    SetUp();
    RemoveAfter(EndOfFrame(), removeSelf).Forget();
}

void VL_AutoLayoutComponentHandler::RemoveLayoutControllersAfter(double delayInSecs, bool removeSelf)
{
    SetUp();
    RemoveAfter(WaitSeconds(delayInSecs), removeSelf).Forget();
}

void VL_AutoLayoutComponentHandler::RemoveLayoutControllers(bool removeSelf)
{
    SetUp();
    // The list is emptied as it is taken, so a pass that is still waiting, or a second removal,
    // finds nothing to act on.
    for (const auto& component : std::exchange(layoutControllers, {})) {
        if (auto* controller = dynamic_cast<LayoutController*>(component.get()))
            controller->RemoveLayout();
    }
    if (removeSelf)
        Destroy(this);
}

Task<> VL_AutoLayoutComponentHandler::RunPassAtEndOfFrame()
{
    co_await EndOfFrame();
    // If the node is inactive by now, the mark stays set and the next `OnEnabled` schedules the
    // pass again.
    if (node()->IsActiveInHierarchy()) {
        RunPass();
        isDisablingAtEOFScheduled = false;
    }
}

Task<> VL_AutoLayoutComponentHandler::RunPassAfter(Task<> wait)
{
    co_await wait;
    // Unlike the pass at the end of the frame, this one runs even if the node has become inactive,
    // and it leaves the mark alone.
    RunPass();
}

Task<> VL_AutoLayoutComponentHandler::RemoveAfter(Task<> wait, bool removeSelf)
{
    co_await wait;
    RemoveLayoutControllers(removeSelf);
}

} // namespace Vorlane

#include "moc_VL_AutoLayoutComponentHandler.cpp"
