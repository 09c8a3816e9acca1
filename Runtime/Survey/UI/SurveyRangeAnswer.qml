import QtQuick
import Vorlane

// One grade: a face whose two colours swap while it is chosen.
Toggle {
    id: root

    property alias face: features.source
    property color tint

    implicitHeight: Theme.buttonHeight

    Panel {
        anchors.centerIn: parent
        width: parent.height
        height: parent.height
        radius: height / 2
        color: root.isOn ? root.tint : Theme.surface
        borderWidth: 3
        borderColor: root.tint

        Picture { id: features; anchors.fill: parent; color: root.isOn ? Theme.surface : root.tint }
    }
}
