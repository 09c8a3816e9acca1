import QtQuick
import Vorlane

// A badge for the corner of a power-up's button. Its icon and price look disabled while the button is.
Node {
    id: root

    property alias cheatName: marker.cheatName

    width: 36
    height: 20

    CheatButtonCostMarker { id: marker; rewardedVideoCost: video; gemCost: gems }

    Panel {
        id: video
        anchors.fill: parent
        radius: height / 2
        color: Theme.surfaceRaised

        Picture {
            anchors.centerIn: parent
            width: 18
            height: 18
            source: "Icons/video"
            ButtonSecondaryObjectColor { normalColor: "textBlack"; disabledColor: "ktrGrey" }
        }
    }

    Panel {
        id: gems
        anchors.centerIn: parent
        width: Math.max(root.width, price.implicitWidth + Theme.gap)
        height: root.height
        radius: height / 2
        color: Theme.surfaceRaised

        HorizontalGroup {
            id: price
            anchors.centerIn: parent
            spacing: 2
            alignment: Qt.AlignVCenter

            Picture { width: 14; height: 14; source: "Currencies/gem" }
            Label {
                objectName: "txtGemCost"
                wrap: false
                fontSize: Theme.sizeCaption
                fontWeight: Font.Bold
                ButtonSecondaryObjectColor { normalColor: "textBlack"; disabledColor: "ktrGrey" }
            }
        }
    }
}
