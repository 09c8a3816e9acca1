import QtQuick
import Vorlane

Node {
    id: root

    readonly property alias behaviour: displayer

    width: 136
    height: Theme.topBarHeight

    VCDisplayer {
        id: displayer
        vcDisplaysRoot: counters
        vcDisplayIconLocation: iconSpot
    }
    Node {
        id: counters
        width: root.width
        height: root.height
        clip: true

        Node {
            id: iconSpot
            x: 24
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
