import QtQuick
import Vorlane

// Roll, which turns into Extra roll when the rolls are spent, and Assign beside it. Each keeps its place and size at every
// moment of a game, so that a finger on its way to one never meets the other.
Node {
    id: root

    readonly property alias animator: slide
    readonly property alias rollsLeft: counter
    readonly property alias rollButton: roll
    readonly property alias rollPulse: rollHint
    readonly property alias extraRollButton: extraRoll
    readonly property alias assignButton: assign
    readonly property alias assignPulse: assignHint

    implicitHeight: Theme.buttonHeight

    MainButtonsAnimator { id: slide }
    YTZ_RollsLeft { id: counter; txtRollsLeft: count }

    component Caption: LocalizedText {
        wrap: false
        autoSize: true
        fontFamily: Theme.titleFont
        fontSize: Theme.sizeHeading
        fontWeight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
    }

    RaisedButton {
        id: assign
        anchors.right: parent.right
        width: root.width * 0.42
        active: slide.assignShown > 0
        opacity: slide.assignShown
        interactable: false
        color: Theme.success

        HintPulse { id: assignHint }
        Caption {
            anchors.fill: parent
            anchors.margins: Theme.gap
            key: "GM_GamePlay_Assign"
            color: assign.interactable ? Theme.textOnFill : Theme.textDisabled
        }
    }
    RaisedButton {
        id: roll
        width: root.width - assign.width - Theme.gap
        active: !extraRoll.active
        interactable: false

        HintPulse { id: rollHint }
        Caption {
            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.gap + countCircle.width + Theme.gap
            key: "GM_Generic_Button_Roll"
            fontSize: Theme.sizeTitle
            color: roll.interactable ? Theme.textOnFill : Theme.textDisabled
        }
        Panel {
            id: countCircle
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 10
            width: 32
            height: 32
            radius: 16
            color: roll.interactable ? Theme.surfaceRaised : Theme.surfaceSunken

            Label {
                id: count
                anchors.fill: parent
                text: "3"
                color: roll.interactable ? Theme.primary : Theme.textMuted
                fontSize: Theme.sizeHeading
                fontWeight: Font.ExtraBold
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    RaisedButton {
        id: extraRoll
        width: roll.width
        active: false
        color: Theme.gold
        edgeColor: Theme.goldEdge

        Panel {
            id: extraRollIcon
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.gap
            width: 36
            height: 36
            radius: width / 2
            color: Theme.surfaceRaised

            Picture { anchors.centerIn: parent; width: 26; height: 26; source: "Currencies/extra-roll" }
        }
        Caption {
            anchors.fill: parent
            anchors.margins: Theme.gap
            anchors.leftMargin: extraRollIcon.x + extraRollIcon.width + Theme.gapTiny
            key: "GM_GamePlay_ExtraRoll"
            color: extraRoll.interactable ? Theme.text : Theme.textDisabled
        }
        CheatButtonCostMarkerView { anchors.right: parent.right; y: -Theme.gap; cheatName: "PWR_EXTRA_ROLL" }
    }
}
