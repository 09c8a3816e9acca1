import QtQuick
import Vorlane

Node {
    readonly property alias behaviour: celebration

    anchors.fill: parent

    YTZ_YatzyAnimation {
        id: celebration
        customScreenType: "Yatzy_Animation"
        visibleRoot: screen
        innerParent: stage
        blocker: scrim
        ktrLetterLogo: medal
        toast: banner
        txtYatzy: word
    }

    Node {
        id: screen
        anchors.fill: parent
        active: false

        Blocker { id: scrim; anchors.fill: parent; color: Theme.scrim }
        Node {
            id: stage
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -parent.height / 8

            YTZ_InnerParent { yatzyAnimation: celebration; emblem: medal; toast: banner; confetti: burst; rotateRects: [rays] }

            Picture {
                id: rays
                anchors.centerIn: parent
                width: 480
                height: 480
                source: "Board/rays"
                color: Theme.gold
                // Costly to paint, and shown suddenly.
                paintAhead: true
            }
            Particles { id: burst; count: 70; spread: 200; lifetime: 1.8 }
            Panel {
                id: medal
                anchors.centerIn: parent
                width: 148
                height: 148
                radius: width / 2
                borderWidth: 5
                borderColor: Theme.textOnFill
                shadowBlur: Theme.shadowBlur

                Picture { anchors.centerIn: parent; anchors.verticalCenterOffset: -Theme.gap; width: 104; height: 104; source: "Board/yatzy-star" }
            }
            Panel {
                id: banner
                anchors.horizontalCenter: parent.horizontalCenter
                y: 48
                width: 270
                height: 80
                rotation: -4
                radius: Theme.radiusLarge
                borderWidth: 5
                borderColor: Theme.textOnFill
                shadowBlur: Theme.shadowBlur

                LocalizedText {
                    id: word
                    anchors.fill: parent
                    anchors.margins: Theme.gapMedium
                    anchors.bottomMargin: Theme.gap
                    key: "GM_GamePlay_Yatzy"
                    wrap: false
                    autoSize: true
                    color: Theme.textOnFill
                    fontFamily: Theme.titleFont
                    fontSize: Theme.sizeHero
                    fontWeight: Font.Bold
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
}
