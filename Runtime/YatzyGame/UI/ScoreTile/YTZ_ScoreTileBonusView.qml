import QtQuick
import Vorlane

Node {
    id: root

    readonly property real radius: 10

    anchors.fill: parent

    YTZ_ScoreTileBonus {
        tileParent: face
        txtPoints: sum
        tileFill: fill
        txtPlus35: award
        detailedPoints: progress
        shineOutter: outerShine
        shineInner: innerShine
    }

    Panel {
        id: face
        anchors.centerIn: parent
        width: parent.width - 6
        height: Math.min(parent.height - 6, 48)
        radius: root.radius
        color: Theme.goldSoft

        Panel {
            id: outerShine
            anchors.fill: parent
            z: -1
            active: false
            radius: root.radius
            color: Theme.goldSoft
            shadowBlur: Theme.shadowBlur
            shadowColor: Theme.gold
        }
        Panel { id: fill; anchors.fill: parent; radius: root.radius; color: Theme.gold; fillAmount: 0 }
        Panel { id: innerShine; anchors.fill: parent; active: false; radius: root.radius; color: Theme.goldSoft }
        HorizontalGroup {
            id: progress
            anchors.fill: parent
            alignment: Qt.AlignCenter

            Label { id: sum; text: "0"; wrap: false; fontSize: Theme.sizeSmall; fontWeight: Font.ExtraBold }
            Label { text: "/63"; wrap: false; fontSize: Theme.sizeCaption }
        }
        Label {
            id: award
            anchors.fill: parent
            active: false
            text: "+35"
            wrap: false
            fontSize: Theme.sizeHeading
            fontWeight: Font.ExtraBold
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
