#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

struct VL_AutoLayoutComponentControllerInitValues {
    bool includeChildren = false;
    bool getEnabledComponentsOnly = false;
    double autoDisableAt = 0;
    double autoRemoveAt = 0;
    bool autoRemoveSelf = false;
};

/// Collects the groups and fitters of its node once, to settle or remove them together.
///
/// A pass, of an Enable and of a Disable operation alike, lays the collected components out and leaves them switched
/// on. They cost nothing while nothing changes, and one that was off would miss a change of language.
class VL_AutoLayoutComponentHandler : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_VALUE(bool, getEnabledComponentsOnly, false)
    TEMPLATE_VALUE(bool, includeChildren, false)
    /// Seconds after the set-up; 0 is never.
    TEMPLATE_VALUE(double, autoDisableAt, 0)
    TEMPLATE_VALUE(double, autoRemoveAt, 0)
    TEMPLATE_VALUE(bool, autoRemoveSelf, false)

    /// The node's handler, which is added when it has none.
    static VL_AutoLayoutComponentHandler* AddAutoLayoutController(Node* object);
    static VL_AutoLayoutComponentHandler*
    AddAutoLayoutControllerWithInit(Node* object, const VL_AutoLayoutComponentControllerInitValues& initValues);

    void EnableLayoutControllers();
    void EnableLayoutControllersUntilEndOfFrame();
    /// On an inactive node the pass waits until the node is active again.
    void DisableLayoutControllersAtEndOfFrame();
    void DisableLayoutControllersAfter(double delayInSecs);

    void RemoveLayoutControllersAtEndOfFrame(bool removeSelf);
    void RemoveLayoutControllersAfter(double delayInSecs, bool removeSelf);
    /// Leaves everything where it is for good.
    void RemoveLayoutControllers(bool removeSelf);

protected:
    void OnEnabled() override;

private:
    void SetUp();
    void Collect(QQuickItem* item);
    void RunPass();
    Task<> RunPassAtEndOfFrame();
    Task<> RunPassAfter(Task<> wait);
    Task<> RemoveAfter(Task<> wait, bool removeSelf);

    bool setupCompleted = false;
    bool isDisablingAtEOFScheduled = false;
    std::vector<Ref<QObject>> layoutControllers;
    Task<> endOfFramePass;
};

} // namespace Vorlane
