import QtQuick
import QtQuick.Layouts
import Vorlane

ScreenCanvas {
    id: root
    sortingOrder: 31000

    NotificationBanner {
        btnNotification: card
        btnDismissNotification: dismiss
        txtNotificationTitle: title
        txtNotificationText: body
        accent: badge
    }

    Button {
        id: card
        accessibleName: title.text
        width: Math.min(parent.width - 2 * Theme.gap, Theme.contentMaxWidth)
        height: row.implicitHeight
        // Below the top bar, whose counters and menu stay within reach while the card is in sight.
        anchors {
            horizontalCenter: parent.horizontalCenter
            top: parent.top
            topMargin: root.safeTop + Theme.topBarHeight + Theme.gap
        }

        Card { anchors.fill: parent; blocksInput: false; color: card.pressed ? Theme.surfaceSunken : Theme.surface }

        HorizontalGroup {
            id: row
            width: parent.width
            padding: Theme.gapMedium
            rightPadding: Theme.gapTiny
            spacing: Theme.gapMedium
            alignment: Qt.AlignVCenter

            Panel {
                id: badge
                width: Theme.touchTarget
                height: Theme.touchTarget
                radius: height / 2
                color: Theme.primary

                Picture { anchors.centerIn: parent; source: "Icons/bell"; width: Theme.iconSize; height: width }
            }
            VerticalGroup {
                Layout.fillWidth: true
                spacing: 0
                stretch: true

                Label { id: title; fontWeight: Font.Bold; maxLines: 2 }
                Label { id: body; color: Theme.textMuted; fontSize: Theme.sizeSmall; maxLines: 3 }
            }
            IconButton { id: dismiss; icon: "Icons/close"; iconColor: Theme.textMuted; accessibleName: "Dismiss" }
        }
    }
}
