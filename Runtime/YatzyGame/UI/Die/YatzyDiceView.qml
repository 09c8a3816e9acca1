import QtQuick
import Vorlane

Node {
    id: root

    readonly property alias behaviour: die

    YatzyDiceGO {
        id: die
        button: touchArea
        img: face
        actualDice: tumbler
        holdGO: holder
        diceSlot: slot
        animHint: pulse
        hintMarkerArrow: arrow
        diceAnimTemplate: Component { YatzyDiceAnimView {} }
    }

    ImageAB { id: slot; anchors.fill: parent; address: "dice/DiceSlot" }
    Button {
        id: touchArea
        anchors.fill: parent

        // A held die shrinks into a locked holder of its player's colour.
        Panel {
            id: holder
            anchors.fill: parent
            anchors.margins: -2
            anchors.bottomMargin: -Theme.gapMedium
            active: false
            radius: root.width / 4
            borderWidth: 2
            borderColor: Theme.textOnTable

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 3
                width: 14
                height: 14
                source: "Icons/lock"
            }
        }
        Node {
            anchors.fill: parent
            scale: holder.active ? 0.84 : touchArea.pressed ? 0.94 : 1

            Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutBack } }

            HintPulse { id: pulse; parentRadius: root.width / 4 }
            Node {
                id: tumbler
                anchors.fill: parent

                Picture { id: face; anchors.fill: parent }
            }
        }
        HintArrowView { id: arrow }
    }
}
