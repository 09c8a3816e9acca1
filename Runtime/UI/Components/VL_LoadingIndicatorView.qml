import QtQuick
import Vorlane

Node {
    readonly property alias behaviour: indicator
    property alias startOnCreated: indicator.startOnCreated
    property alias textColor: percentage.color

    implicitWidth: box.width
    implicitHeight: box.height

    VL_LoadingIndicator {
        id: indicator
        contentRT: box
        pulsingCircleRT: circle
        vlIconRT: icon
        progressText: percentage
        pulsingMinScale: 0.9
        pulsingMaxScale: 1.15
        pulsingDuration: 1.1
        spacing: Theme.gap
        fadeInDuration: 0.15
        fadeOutDuration: 0.25
    }

    Node {
        id: box
        anchors.centerIn: parent

        Panel {
            id: circle
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            height: 64
            radius: 32
            color: Theme.primary
        }
        Picture { id: icon; anchors.horizontalCenter: parent.horizontalCenter; width: 32; height: 32; source: "Icons/die" }
        Label {
            id: percentage
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 72
            height: 24
            text: "{0}%"
            fontFamily: Theme.titleFont
            fontWeight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
