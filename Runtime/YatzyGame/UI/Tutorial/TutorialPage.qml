import QtQuick
import Vorlane

// A screen of the tutorial: a column in the middle of the safe area.
SafeArea {
    id: root

    default property alias content: column.data
    readonly property bool compact: height < 720

    VerticalGroup {
        id: column
        anchors.centerIn: parent
        width: Math.min(root.width - 2 * Theme.margin, 380)
        spacing: root.compact ? Theme.gapMedium : Theme.marginLarge
        stretch: true
    }
}
