import QtQuick
import Vorlane

// A golden outline that throbs around its parent while it is active.
Panel {
    id: root

    property real parentRadius: Theme.radius

    anchors.fill: parent
    anchors.margins: -borderWidth
    active: false
    radius: parentRadius + borderWidth
    color: Theme.none
    borderWidth: 4
    borderColor: Theme.gold

    SequentialAnimation on opacity {
        running: root.visible
        loops: Animation.Infinite

        NumberAnimation { from: 1; to: 0.55; duration: 500; easing.type: Easing.InOutSine }
        NumberAnimation { from: 0.55; to: 1; duration: 500; easing.type: Easing.InOutSine }
    }
}
