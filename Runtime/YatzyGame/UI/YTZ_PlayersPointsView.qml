import QtQuick
import Vorlane

HorizontalGroup {
    readonly property alias behaviour: points

    spacing: Theme.gap
    alignment: Qt.AlignCenter

    YTZ_PlayersPoints {
        id: points
        p1ScoreHighlight: mine.highlight
        p1ScoreTxt: mine.total
        p2ScoreParent: theirs
        p2ScoreHighlight: theirs.highlight
        p2ScoreTxt: theirs.total
    }

    component Total: Panel {
        id: pill

        property color playerColor
        readonly property alias highlight: light
        readonly property alias total: number

        width: 96
        height: 40
        radius: height / 2
        color: Theme.surface

        Panel {
            id: light
            anchors.fill: parent
            opacity: 0
            radius: pill.radius
            color: pill.playerColor
            borderWidth: 2
            borderColor: Theme.textOnTable
        }
        Label {
            id: number
            anchors.fill: parent
            text: "0"
            color: pill.playerColor
            fontSize: Theme.sizeTitle
            fontWeight: Font.ExtraBold
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Total { id: mine; playerColor: Theme.secondary; total.objectName: "P1ScoreTxt" }
    Total { id: theirs; playerColor: Theme.tertiary; total.objectName: "P2ScoreTxt"; active: false }
}
