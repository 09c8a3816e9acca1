import QtQuick
import Vorlane

// The quieter choice beside a primary button.
Button {
    id: root

    readonly property alias caption: row.label
    property alias key: row.key
    property alias text: row.text
    property alias icon: row.icon
    property alias fontSize: row.fontSize
    property real sidePadding: Theme.margin
    property color color: Theme.primarySoft
    property color textColor: Theme.primaryEdge

    implicitWidth: row.implicitWidth + Theme.margin
    implicitHeight: Theme.buttonHeight
    image: face

    Panel {
        id: face
        anchors.fill: parent
        radius: Theme.radius
        color: !root.interactable ? Qt.alpha(Theme.surfaceSunken, root.color.a)
             : root.pressed ? Qt.tint(root.color, Qt.alpha(root.textColor, 0.15)) : root.color
    }
    ButtonCaption {
        id: row
        leftPadding: root.sidePadding
        rightPadding: root.sidePadding
        color: root.interactable ? root.textColor : Theme.textDisabled
    }
}
