import QtQuick
import Vorlane

ScreenCanvas {
    id: root
    sortingOrder: 32000

    SystemSheet {
        txtSystemTitle: title
        txtSystemMessage: message
        buttonsParent: buttons
        buttonTemplate: Component {
            Button {
                id: button
                property alias caption: label.text
                accessibleName: caption
                implicitHeight: Theme.touchTarget + Theme.gapTiny

                Panel {
                    anchors.fill: parent
                    radius: Theme.radiusSmall
                    color: button.pressed ? Theme.outline : Theme.surfaceSunken
                }
                Label {
                    id: label
                    anchors.fill: parent
                    fontWeight: Font.Bold
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    Blocker { anchors.fill: parent; color: Theme.scrim }

    Card {
        width: Math.min(parent.width - 2 * Theme.margin, Theme.contentMaxWidth)
        height: content.implicitHeight
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        anchors.bottomMargin: Theme.margin + root.safeBottom

        VerticalGroup {
            id: content
            width: parent.width
            padding: Theme.marginLarge
            spacing: Theme.margin
            stretch: true

            Label { id: title; fontSize: Theme.sizeHeading; fontWeight: Font.Bold }
            Label { id: message; color: Theme.textMuted }
            VerticalGroup { id: buttons; spacing: Theme.gap; stretch: true }
        }
    }
}
