import QtQuick
import QtQuick.Layouts
import Vorlane

ScreenCanvas {
    id: root
    property bool adaptive: true
    property color background: Theme.none
    sortingOrder: Theme.layerBanner + 1

    TestAdBanner { btnTestBanner: button; txtBadge: badge.label; txtNote: note }

    Panel {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: root.safeBottom }
        height: Theme.bannerHeight
        color: root.background

        Button {
            id: button
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.adaptive ? parent.width : 320
            height: parent.height

            Panel { anchors.fill: parent; color: Theme.text }
            HorizontalGroup {
                anchors.centerIn: parent
                spacing: Theme.gapMedium
                alignment: Qt.AlignVCenter
                TestAdBadge { id: badge }
                Label {
                    id: note
                    // A banner of the standard width leaves less room than the words take in some languages.
                    Layout.maximumWidth: button.width - badge.width - 3 * Theme.gapMedium
                    color: Theme.textOnTableMuted
                    fontSize: Theme.sizeSmall
                    wrap: false
                    autoSize: true
                }
            }
        }
    }
}
