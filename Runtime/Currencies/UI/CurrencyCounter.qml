import QtQuick
import Vorlane

// The look that the counters share: an icon, the amount and a plus. All of it is one button.
Button {
    readonly property alias amount: amount
    property alias icon: icon.source

    anchors.right: parent?.right
    anchors.verticalCenter: parent?.verticalCenter
    width: 120
    height: Theme.touchTarget

    Panel {
        anchors.fill: parent
        anchors.margins: Theme.gap - 2
        anchors.rightMargin: 0
        radius: height / 2
        color: Theme.scrim
    }
    Picture {
        id: icon
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
    }
    Label {
        id: amount
        anchors { left: icon.right; right: plus.left; top: parent.top; bottom: parent.bottom; margins: Theme.gapTiny }
        color: Theme.textOnTable
        fontFamily: Theme.titleFont
        fontWeight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
        wrap: false
        autoSize: true
    }
    Panel {
        id: plus
        anchors { right: parent.right; rightMargin: Theme.gapTiny; verticalCenter: parent.verticalCenter }
        width: Theme.iconSize
        height: Theme.iconSize
        radius: height / 2
        color: parent.pressed ? Theme.goldEdge : Theme.gold

        Picture {
            anchors.fill: parent
            anchors.margins: Theme.gapTiny
            source: "Icons/plus"
            color: Theme.text
        }
    }
}
