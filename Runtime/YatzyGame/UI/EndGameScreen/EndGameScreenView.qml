import QtQuick
import QtQuick.Layouts
import Vorlane

Node {
    id: root

    readonly property alias behaviour: screen

    anchors.fill: parent
    active: false

    EndGameScreen {
        id: screen
        gradient: background
        gradient1: Theme.primaryEdge
        gradient2: Theme.tableBottom
        vsIcon: versus
        playerProfileUIs: [firstCard.behaviour, secondCard.behaviour]
        winnerUIAnchor: podium
        winAnimationParticles: [leftConfetti, rightConfetti]
        victoryRibbon: ribbon
        congratulateMessage: message
        txtFinalScore: finalScore
        rewardDisplay: rewards.behaviour
        xpBarContainer: experience
        xpBarAnimator: experience.behaviour
        extraRewardButton: extraReward
        newGameButton: newGame
        homeButton: home
        customizationButton: customization
        profileButton: profile
    }

    component Shortcut: Button {
        id: shortcut

        property alias icon: picture.source
        property alias key: caption.key

        Layout.fillWidth: true
        implicitHeight: Theme.buttonHeight

        Panel { anchors.fill: parent; radius: Theme.radius; color: shortcut.pressed ? Theme.tableWell : Theme.tableVeil }
        Picture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.gap; width: 22; height: 22 }
        LocalizedText {
            id: caption
            anchors { left: parent.left; right: parent.right; top: picture.bottom; bottom: parent.bottom; margins: 2 }
            wrap: false
            autoSize: true
            color: Theme.textOnTable
            fontSize: Theme.sizeCaption
            fontWeight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Blocker { id: background; anchors.fill: parent; color: Theme.textOnFill }
    SafeArea {
        VerticalGroup {
            id: column
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.topMargin: Theme.topBarHeight
            anchors.bottomMargin: Theme.bannerHeight + Theme.gap
            width: Math.min(parent.width - 2 * Theme.marginLarge, 360)
            spacing: height < 500 ? Theme.gapTiny : height < 590 ? Theme.gap : Theme.margin
            stretch: true

            Node {
                Layout.fillHeight: true

                Picture {
                    anchors.centerIn: parent
                    width: 340
                    height: 340
                    opacity: 0.35 * message.scale
                    // Painted once the message grows, rather than with the rest of the screen.
                    visible: opacity > 0
                    source: "Board/rays"
                }
                Node { id: podium; anchors.centerIn: parent }
                Node {
                    id: ribbon
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: Theme.marginHuge
                    opacity: 0

                    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 48; width: 280; height: 72; source: "Board/ribbon" }
                    LocalizedText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 54
                        width: 200
                        height: 48
                        key: "GM_Gameplay_EndGame_Victory"
                        wrap: false
                        autoSize: true
                        fontFamily: Theme.titleFont
                        fontSize: Theme.sizeDisplay
                        fontWeight: Font.Bold
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
            LocalizedText {
                id: message
                Layout.preferredHeight: 84
                wrap: false
                autoSize: true
                color: Theme.textOnTable
                fontFamily: Theme.titleFont
                fontSize: Theme.sizeTitle
                fontWeight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop

                Label {
                    id: finalScore
                    anchors.bottom: parent.bottom
                    width: parent.width
                    color: Theme.gold
                    fontFamily: Theme.titleFont
                    fontSize: Theme.sizeHero
                    fontWeight: Font.Bold
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            GenericRewardDisplayView { id: rewards; Layout.preferredHeight: column.height < 500 ? 48 : 56 }
            XPBarAnimatorView { id: experience }
            Node {
                implicitHeight: 48

                PrimaryButton {
                    id: extraReward
                    objectName: "ExtraRewardButton"
                    anchors.fill: parent
                    key: "GM_Gameplay_EndGame_ExtraReward"
                    icon: "Icons/video"
                    color: Theme.success
                }
            }
            PrimaryButton { id: newGame; objectName: "NewGameButton"; key: "GM_Gameplay_EndGame_NewGame" }
            HorizontalGroup {
                spacing: Theme.gap
                equalSizes: true

                Shortcut { id: home; objectName: "HomeButton"; icon: "Icons/home"; key: "GM_Gameplay_EndGame_Home" }
                Shortcut { id: customization; objectName: "CustomizationButton"; icon: "Icons/palette"; key: "GM_Gameplay_EndGame_Customize" }
                Shortcut { id: profile; objectName: "ProfileButton"; icon: "Icons/person"; key: "GM_Gameplay_EndGame_Profile" }
            }
        }
        HorizontalGroup {
            anchors.centerIn: column
            alignment: Qt.AlignTop

            EndGameScreenPlayerView { id: firstCard; playerColor: Theme.secondary; seatIndex: 0 }
            LocalizedText {
                id: versus
                Layout.preferredWidth: 52
                Layout.preferredHeight: 104
                key: "GM_Gameplay_EndGame_Versus"
                wrap: false
                color: Theme.gold
                fontFamily: Theme.titleFont
                fontSize: Theme.sizeTitle
                fontWeight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
            }
            EndGameScreenPlayerView { id: secondCard; playerColor: Theme.tertiary; seatIndex: 1 }
        }
    }
    Particles { id: leftConfetti; y: root.height * 0.45; direction: 25; spread: 50; speed: 1200; lifetime: 3.2 }
    Particles { id: rightConfetti; x: root.width; y: root.height * 0.45; direction: -25; spread: 50; speed: 1200; lifetime: 3.2 }
}
