import QtQuick
import QtQuick.Layouts
import Vorlane

DebugPage {
    readonly property alias tab: tab

    DebugGeneralInfoTab {
        id: tab
        titleKey: "VL_Debug_Tab_General"
        txtVersions: versions
        txtEngineMetrics: engineMetrics
        txtMetrics: metrics
        txtIds: ids
        btnShareFirebaseInstanceID: shareToken
        btnAppsflyerEvents: sendEvents
        btnToggleDebugCanvas: toggleCanvas
    }

    ScrollView {
        Layout.fillHeight: true

        VerticalGroup {
            spacing: Theme.margin
            stretch: true

            Label { id: versions; fontSize: Theme.sizeSmall }
            Label { id: engineMetrics; fontSize: Theme.sizeSmall }
            Label { id: metrics; fontSize: Theme.sizeSmall }
            Label { id: ids; fontSize: Theme.sizeSmall }
        }
    }
    DebugButton { id: shareToken; text: "Share the installation token" }
    DebugButton { id: sendEvents; text: "Send every analytics event" }
    DebugButton { id: toggleCanvas; text: "Show or hide the window list" }
}
