#pragma once

#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Runtime/Debug/UI/OverlayTab.h"
#include "Runtime/Notifications/PendingNotification.h"

namespace Vorlane {

/// The notification schedules, as they are applied.
class DebugNotificationsTab : public OverlayTab {
    Q_OBJECT

public:
    void OnNotificationsScheduled(const std::vector<PendingNotification>& pending, const QString& reasonForApplying);

    TEMPLATE_REF(Platform::Label, txtSchedules)
    TEMPLATE_REF(Platform::Button, btnClearSchedules)
    TEMPLATE_REF(Platform::Button, btnApplySchedule)

protected:
    void OnCreated() override;
    void OnLateUpdate() override { txtSchedules->SetText(text); }

private:
    void OnClearLogClicked() { text.clear(); }
    /// Applies the schedule of the player's segment again, which adds its lines here.
    void OnApplyScheduleClicked();

    /// Handed to the label only while that is on screen, so that players never pay for typesetting it.
    QString text;
};

} // namespace Vorlane
