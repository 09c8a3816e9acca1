import QtQuick
import Vorlane

// A filled button on a darker lower edge, into which it sinks. Its children lie on its face.
Button {
    id: root

    default property alias content: face.data
    readonly property alias face: face
    readonly property alias edge: edge
    property color color: Theme.primary
    property color edgeColor: Qt.colorEqual(color, Theme.primary) ? Theme.primaryEdge : Qt.darker(color, 1.35)
    property real radius: Theme.radius
    property real depth: Theme.buttonEdge

    implicitWidth: Theme.buttonHeight
    implicitHeight: Theme.buttonHeight
    image: face

    Panel {
        id: edge
        anchors.fill: parent
        anchors.topMargin: root.depth
        radius: root.radius
        color: root.interactable ? root.edgeColor : Theme.disabledEdge
    }
    Panel {
        id: face
        y: root.pressed ? root.depth - 1 : 0
        width: root.width
        height: root.height - root.depth
        radius: root.radius
        color: root.interactable ? root.color : Theme.disabled

        Behavior on y { NumberAnimation { duration: Theme.pressDuration } }
    }
}
