import QtQuick
import Vorlane

HorizontalGroup {
    id: root

    readonly property alias behaviour: hand
    property Node flightLayer
    readonly property real dieSize: Math.floor((width - 4 * spacing - 2 * leftPadding) / 5)

    padding: Theme.gapTiny
    topPadding: Theme.gap
    bottomPadding: Theme.margin + Theme.gapTiny
    spacing: Theme.gapMedium
    alignment: Qt.AlignHCenter

    YatzyPlayerGO {
        id: hand
        dices: [first.behaviour, second.behaviour, third.behaviour, fourth.behaviour, fifth.behaviour]
        diceAnimParent: root.flightLayer
    }

    YatzyDiceView { id: first; implicitWidth: root.dieSize; implicitHeight: root.dieSize }
    YatzyDiceView { id: second; implicitWidth: root.dieSize; implicitHeight: root.dieSize }
    YatzyDiceView { id: third; implicitWidth: root.dieSize; implicitHeight: root.dieSize }
    YatzyDiceView { id: fourth; implicitWidth: root.dieSize; implicitHeight: root.dieSize }
    YatzyDiceView { id: fifth; implicitWidth: root.dieSize; implicitHeight: root.dieSize }
}
