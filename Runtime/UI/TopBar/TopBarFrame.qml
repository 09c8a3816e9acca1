import QtQuick
import Vorlane

// The look of a top bar, for a bar behaviour to drive. It lies at the top of the safe area of its canvas.
Node {
    readonly property alias content: content
    readonly property alias logo: logo
    readonly property alias menuButton: menu
    readonly property alias stamp: stamp
    readonly property alias displayer: counters.behaviour

    anchors.horizontalCenter: parent.horizontalCenter
    y: parent.safeTop
    width: Math.min(parent.width, Theme.contentMaxWidth) - 2 * Theme.gapMedium
    height: Theme.topBarHeight

    Node {
        id: content
        active: false
        anchors.fill: parent

        Picture {
            id: logo
            x: Theme.gapTiny
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            source: "Brand/app-icon"
        }
        TableButton {
            id: menu
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            icon: "Icons/menu"
            nameKey: "VL_MainMenu_Title"

            NotificationStamp { id: stamp; anchors { top: parent.top; right: parent.right; margins: 2 } }
        }
    }
    VCDisplayerView { id: counters; x: parent.width - menu.width - width - Theme.gapTiny }
}
