import QtQuick
import QtQuick.Layouts
import Vorlane

// A growing text that takes the room which its tab has left.
Panel {
    readonly property alias label: label
    readonly property alias view: view

    Layout.fillHeight: true
    radius: Theme.radiusSmall
    color: Theme.surfaceSunken

    ScrollView {
        id: view
        anchors.fill: parent

        VerticalGroup { padding: Theme.gap; stretch: true; DebugText { id: label } }
    }
}
