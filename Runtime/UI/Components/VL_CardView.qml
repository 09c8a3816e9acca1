import QtQuick
import QtQuick.Layouts
import Vorlane

// A tap anywhere on the card expands it.
Button {
    id: root

    // Until the card has measured its heights.
    implicitHeight: column.implicitHeight

    VL_Card { rectT: root; title: heading; text: body; img: picture; btnExpand: root; btnExpandArrow: arrow }

    Panel {
        anchors.fill: parent
        radius: Theme.radius
        color: root.pressed ? Theme.primarySoft : Theme.surfaceRaised
        borderWidth: 1
    }
    VerticalGroup {
        id: column
        width: root.width
        padding: Theme.gap
        bottomPadding: Theme.margin
        stretch: true

        ImageAB { id: picture; Layout.preferredHeight: width * implicitHeight / Math.max(implicitWidth, 1) }
        HorizontalGroup {
            padding: Theme.gap
            topPadding: picture.active ? Theme.gapMedium : Theme.gap
            spacing: Theme.gap

            LocalizedText {
                id: heading
                Layout.fillWidth: true
                fontFamily: Theme.titleFont
                fontSize: Theme.sizeHeading
                fontWeight: Font.Bold
            }
            Picture { id: arrow; width: 20; height: 20; source: "Icons/chevron-down"; color: Theme.primary }
        }
        LocalizedText {
            id: body
            // It takes the card's width, so its own is not measured.
            Layout.preferredWidth: 0
            Layout.leftMargin: Theme.gap
            Layout.rightMargin: Theme.gap
            markup: true
            color: Theme.textMuted
            fontSize: Theme.sizeSmall + 1
        }
    }
}
