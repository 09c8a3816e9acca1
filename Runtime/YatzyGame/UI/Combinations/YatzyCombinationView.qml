import QtQuick
import QtQuick.Layouts
import Vorlane

HorizontalGroup {
    id: root

    stretch: true

    YatzyCombination {
        btnExplain: pictogram
        combinationImage: picture
        txtCombiTile: overlay
        titleBox: titleArea
        combinationText: title
        scoreTileParents: [firstPlace, secondPlace]
        scoreTileTemplate: Component { YTZ_ScoreTileView {} }
        scoreTileBonusTemplate: Component { YTZ_ScoreTileBonusView {} }
        hintMarkerArrow: arrow
    }

    Button {
        id: pictogram
        Layout.preferredWidth: Theme.pictogramWidth
        accessibleName: title.text

        ImageAB {
            id: picture
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height) - 6
            height: width

            LocalizedText {
                id: overlay

                property bool inCorner: false

                anchors.fill: parent
                anchors.rightMargin: inCorner ? parent.width * 0.45 : 0
                anchors.bottomMargin: inCorner ? parent.height * 0.42 : 0
                wrap: false
                color: Theme.textOnFill
                fontSize: text.length === 1 && !inCorner ? Theme.sizeTitle : Theme.sizeSmall
                fontWeight: Font.ExtraBold
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    Node {
        id: firstPlace
        Layout.fillWidth: !titleArea.active
        Layout.preferredWidth: 54
        active: false

        // It moves to the tile that it hints at.
        HintArrowView {
            id: arrow
            y: (arrow.parent.markTip ?? Theme.gapTiny) - height
            room: arrow.parent.roomAboveMark ?? fullHeight + fullBounce
        }
    }
    Node { id: secondPlace; Layout.fillWidth: true; Layout.preferredWidth: 54; active: false }
    Button {
        id: titleArea
        Layout.fillWidth: true
        active: false

        LocalizedText {
            id: title
            anchors.fill: parent
            anchors.leftMargin: Theme.gapTiny
            autoSize: true
            color: Theme.textMuted
            fontSize: root.width < 190 ? Theme.sizeCaption : Theme.sizeSmall
            fontWeight: Font.Bold
            lineHeight: 0.85
        }
    }
}
