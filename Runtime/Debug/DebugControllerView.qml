import QtQuick
import QtQuick.Layouts
import Vorlane

// What a developer sees over the app while debug mode is on.
ScreenCanvas {
    sortingOrder: 1000

    DebugController { windowParent: overlay; txtInfo: info; btnCloseDebug: close }

    SafeArea {
        id: overlay

        HorizontalGroup {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            leftPadding: Theme.gap
            alignment: Qt.AlignVCenter

            Panel { anchors.fill: parent; z: -1; color: Theme.scrim; LayoutElement.ignoreLayout: true }
            Label { id: info; Layout.fillWidth: true; color: Theme.textOnTable; fontSize: Theme.sizeCaption }
            IconButton { id: close; icon: "Icons/close"; iconColor: Theme.textOnTable; accessibleName: "Close" }
        }
    }
}
