import QtQuick
import Vorlane

// A badge for the corner of a power-up's button. Its parts take the button's colours, enabled or not.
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

        ButtonSecondaryObjectColor { normalColor: Theme.surfaceRaised; disabledColor: Theme.surfaceSunken }

        Picture {
            anchors.centerIn: parent
            width: 18
            height: 18
            source: "Icons/video"
            color: Theme.text

            ButtonSecondaryObjectColor { normalColor: Theme.text; disabledColor: Theme.textDisabled }
        }
    }

    Panel {
        id: gems
        anchors.centerIn: parent
        width: Math.max(root.width, price.implicitWidth + Theme.gap)
        height: root.height
        radius: height / 2
        color: Theme.surfaceRaised

        ButtonSecondaryObjectColor { normalColor: Theme.surfaceRaised; disabledColor: Theme.surfaceSunken }

        HorizontalGroup {
            id: price
            anchors.centerIn: parent
            spacing: 2
            alignment: Qt.AlignVCenter

            Picture {
                width: 14
                height: 14
                source: "Currencies/gem"

                ButtonSecondaryObjectColor { normalColor: Theme.surfaceRaised; disabledColor: Theme.disabledEdge }
            }
            Label {
                objectName: "txtGemCost"
                wrap: false
                fontSize: Theme.sizeCaption
                fontWeight: Font.Bold
                color: Theme.text

                ButtonSecondaryObjectColor { normalColor: Theme.text; disabledColor: Theme.textDisabled }
            }
        }
    }
}
