import QtQuick
import Vorlane

// A round button with an icon. Give it an accessibleName.
Button {
    id: root

    property alias icon: picture.source
    property color iconColor: Theme.text
    property real iconSize: Theme.iconSize
    property color color: Theme.none

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    image: picture

    Panel {
        anchors.fill: parent
        anchors.margins: 2
        radius: height / 2
        color: root.pressed ? Qt.tint(root.color, Qt.alpha(root.iconColor, 0.18)) : root.color
    }
    Picture {
        id: picture
        anchors.centerIn: parent
        width: root.iconSize
        height: root.iconSize
        color: root.iconColor
        opacity: root.interactable ? 1 : 0.35
    }
}
