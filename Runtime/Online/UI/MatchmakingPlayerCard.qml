import QtQuick
import Vorlane

// One side of the versus screen: a ribbon in the player's colour, with avatar, level and name.
Panel {
    id: root

    property alias avatar: avatar
    property alias level: level
    property alias username: username

    width: 300
    height: 112
    radius: height / 2
    borderWidth: 3
    borderColor: Theme.textOnTable
    shadowBlur: Theme.shadowBlur

    ImageAB {
        id: avatar
        anchors { left: parent.left; leftMargin: Theme.gapMedium; verticalCenter: parent.verticalCenter }
        width: 88
        height: 88
    }

    Panel {
        anchors { right: avatar.right; bottom: avatar.bottom; rightMargin: -Theme.gapTiny }
        width: 32
        height: 32
        radius: 16
        color: Theme.gold

        Label {
            id: level
            anchors.centerIn: parent
            wrap: false
            fontSize: Theme.sizeSmall
            fontWeight: Font.Bold
        }
    }

    Label {
        id: username
        anchors { left: avatar.right; right: parent.right; margins: Theme.margin; verticalCenter: parent.verticalCenter }
        wrap: false
        autoSize: true
        color: Theme.textOnFill
        fontFamily: Theme.titleFont
        fontSize: Theme.sizeTitle
        fontWeight: Font.Bold
    }
}
