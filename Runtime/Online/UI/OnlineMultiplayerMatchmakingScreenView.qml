import QtQuick
import Vorlane

Panel {
    id: root

    component FallingDie: ImageAB {
        property real column

        x: column * parent.width - width / 2
        y: (parent.height - height) / 2
        width: 72
        height: 72
        opacity: 0.5
    }

    anchors.fill: parent
    blocksInput: true

    OnlineMultiplayerMatchmakingScreen {
        id: screen
        gradient: root
        gradient1: Theme.tableTop
        gradient2: Theme.tableBottom
        searchPanel: search
        seachAnimatedIcon: searchIcon
        matchmakingPanel: versus
        playerUsernameLabel: player.username
        playerAvatar: player.avatar
        playerLevel: player.level
        opponentUsernameLabel: opponent.username
        opponentAvatar: opponent.avatar
        opponentLevel: opponent.level
        matchmakingAnimation: versusAnimation
        customMatchmakingAnimation: rain
    }

    Node {
        id: search
        anchors.fill: parent

        Panel {
            id: searchWell
            anchors { centerIn: parent; verticalCenterOffset: -Theme.marginHuge }
            width: 160
            height: 160
            radius: 80
            color: Theme.tableVeil

            ImageAB { id: searchIcon; anchors.centerIn: parent; width: 80; height: 80; address: "dice/Dice5" }
        }

        LocalizedText {
            objectName: "searchText"
            anchors { top: searchWell.bottom; left: parent.left; right: parent.right; margins: Theme.marginHuge }
            key: "VL_OnlineMultiplayer_Searching"
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnTable
            fontFamily: Theme.titleFont
            fontSize: Theme.sizeTitle
            fontWeight: Font.Bold
        }
    }

    Node {
        id: versus
        anchors.fill: parent
        active: false

        OnlineMultiplayerMatchmakingAnimation {
            id: versusAnimation
            playerAvatarObject: player
            opponentAvatarObject: opponent
            playerUsernameObject: player.username
            opponentUsernameObject: opponent.username
            vsIcon: emblem
            vsInnerCircle: innerCircle
            vsOuterCircle: outerCircle

            playerUIsTimecode: Qt.point(0, 3)
            playerUIEaseCurve.type: Easing.OutInExpo
            playerUsernamesIN: Qt.point(0.2, 0.6)
            playerUsernamesOUT: Qt.point(2.5, 2.9)
            vsInnerCircleIN: Qt.point(0.3, 0.7)
            vsOuterCircleIN: Qt.point(0.4, 0.8)
            vsIconIN: Qt.point(0.4, 0.9)
            vsOuterCirclePULSE: Qt.point(1.1, 2.1)
            vsIconOUT: Qt.point(2.4, 2.8)
            vsOuterCircleOUT: Qt.point(2.4, 2.8)
            vsInnerCircleOUT: Qt.point(2.5, 2.9)
        }
        OnlineMultiplayerMatchmakingScreen_Yatzy {
            id: rain
            baseScreen: screen
            dice: [one, two, three, four, five, six]
            diceRain: Qt.point(0.1, 3)
        }

        FallingDie { id: one; column: 0.16; address: "dice/Dice1" }
        FallingDie { id: two; column: 0.72; address: "dice/Dice2" }
        FallingDie { id: three; column: 0.36; address: "dice/Dice3" }
        FallingDie { id: four; column: 0.88; address: "dice/Dice4" }
        FallingDie { id: five; column: 0.1; address: "dice/Dice5" }
        FallingDie { id: six; column: 0.58; address: "dice/Dice6" }

        MatchmakingPlayerCard {
            id: player
            anchors { horizontalCenter: parent.horizontalCenter; bottom: outerCircle.top; bottomMargin: Theme.marginLarge }
            color: Theme.secondary
        }
        MatchmakingPlayerCard {
            id: opponent
            anchors { horizontalCenter: parent.horizontalCenter; top: outerCircle.bottom; topMargin: Theme.marginLarge }
            color: Theme.tertiary
        }

        Panel { id: outerCircle; anchors.centerIn: parent; width: 128; height: 128; radius: 64; color: Theme.tableVeil }
        Panel { id: innerCircle; anchors.centerIn: parent; width: 96; height: 96; radius: 48; color: Theme.gold }
        LocalizedText {
            id: emblem
            anchors.centerIn: parent
            key: "VL_OnlineMultiplayer_Versus"
            wrap: false
            fontFamily: Theme.titleFont
            fontSize: Theme.sizeDisplay
            fontWeight: Font.Bold
        }
    }
}
