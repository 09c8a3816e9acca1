import QtQuick
import Vorlane

// The look of a dropdown: its closed face, and the templates of its list.
Panel {
    id: root

    required property var dropdown

    readonly property Component list: Card {
        implicitHeight: view.implicitHeight + 2 * Theme.gapTiny
        radius: Theme.gapMedium
        color: Theme.surfaceRaised
        blocksInput: true

        ScrollView {
            id: view
            anchors.fill: parent
            anchors.margins: Theme.gapTiny

            VerticalGroup { stretch: true }
        }
    }
    readonly property Component item: Button {
        id: entry

        readonly property bool chosen: caption.text === root.dropdown.currentText

        implicitHeight: Theme.touchTarget

        Panel {
            anchors.fill: parent
            visible: entry.pressed || entry.chosen
            radius: Theme.radiusSmall
            color: Theme.primarySoft
        }
        Label {
            id: caption
            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.gap
            fontWeight: entry.chosen ? Font.ExtraBold : Font.DemiBold
            wrap: false
            autoSize: true
        }
    }

    anchors.fill: parent
    radius: Theme.gapMedium
    color: Theme.surfaceRaised
    borderWidth: 2
    borderColor: dropdown.open || dropdown.pressed ? Theme.primary : Theme.outline
    opacity: dropdown.interactable ? 1 : 0.5

    Label {
        anchors { fill: parent; leftMargin: Theme.gapMedium; rightMargin: arrow.width + Theme.margin }
        text: root.dropdown.currentText
        fontWeight: Font.DemiBold
        wrap: false
        autoSize: true
    }
    Picture {
        id: arrow
        anchors { right: parent.right; rightMargin: Theme.gapMedium; verticalCenter: parent.verticalCenter }
        width: 18
        height: 18
        source: "Icons/chevron-down"
        color: Theme.textMuted
        rotation: root.dropdown.open ? 180 : 0
    }
}
