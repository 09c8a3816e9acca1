import QtQuick
import Vorlane

Node {
    id: root

    readonly property alias behaviour: card
    property color playerColor
    property int seatIndex

    implicitWidth: 140
    implicitHeight: score.y + score.height
    opacity: 0

    EndGameScreenPlayerUI {
        id: card
        highlightRoot: portrait
        playerUsername: name
        playerAvatar: avatar
        playerLevelBadge: badge
        playerLevel: level
        playerScore: score
        playerScoreLabel: caption
    }

    Node {
        id: seat
        width: root.width
        height: portrait.height

        Panel {
            id: portrait
            objectName: "portrait-" + root.seatIndex
            anchors.centerIn: parent
            width: 104
            height: 104
            radius: width / 2
            color: root.playerColor
            borderWidth: 3
            borderColor: Theme.textOnTable
            shadowBlur: Theme.shadowBlur

            ImageAB { id: avatar; anchors.fill: parent; anchors.margins: Theme.gap }
            Panel {
                id: badge
                anchors.right: parent.right
                width: 34
                height: 34
                radius: width / 2
                color: Theme.gold
                borderWidth: 2
                borderColor: Theme.textOnTable

                Label {
                    id: level
                    anchors.fill: parent
                    wrap: false
                    fontSize: Theme.sizeSmall
                    fontWeight: Font.ExtraBold
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            Label {
                id: name
                anchors.top: parent.bottom
                anchors.topMargin: Theme.gap
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.width
                height: 28
                wrap: false
                autoSize: true
                minFontSize: Theme.sizeCaption
                color: Theme.textOnTable
                fontSize: Theme.sizeHeading
                fontWeight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    LocalizedText {
        id: caption
        y: seat.height + name.height + Theme.marginLarge
        width: root.width
        key: "GM_GamePlay_Score"
        color: Theme.textOnTableMuted
        fontSize: Theme.sizeSmall
        horizontalAlignment: Text.AlignHCenter
    }
    Label {
        id: score
        objectName: "playerScore-" + root.seatIndex
        anchors.top: caption.bottom
        width: root.width
        text: "0"
        color: Theme.textOnTable
        fontFamily: Theme.titleFont
        fontSize: Theme.sizeHero
        fontWeight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
    }
}
