import QtQuick
import Vorlane

DebugPage {
    readonly property alias tab: tab

    DebugAnalyticsTab {
        id: tab
        titleKey: "VL_Debug_Tab_Analytics"
        txtEvents: events.label
        txtSegment: segment
        btnShowPersonnas: personas
    }

    DebugText { text: "Lifecycle and engagement"; color: Theme.textMuted }
    Label { id: segment; fontSize: Theme.sizeHeading; fontWeight: Font.Bold }
    DebugButton { id: personas; text: "Show personas" }
    DebugText { text: "To follow the events, filter the log for \"Event Sent\"."; color: Theme.textMuted }
    DebugTextArea { id: events; active: label.text !== "" }
}
