import QtQuick
import Vorlane

DebugPage {
    readonly property alias tab: tab

    DebugNotificationsTab {
        id: tab
        titleKey: "VL_Debug_Tab_Notifications"
        txtSchedules: schedules.label
        btnClearSchedules: clear
        btnApplySchedule: apply
    }

    DebugTextArea { id: schedules }
    HorizontalGroup {
        spacing: Theme.gap
        equalSizes: true

        DebugButton { id: clear; text: "Clear" }
        DebugButton { id: apply; text: "Apply schedule" }
    }
}
