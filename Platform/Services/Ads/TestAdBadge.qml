import QtQuick
import Vorlane

Panel {
    readonly property alias label: caption

    width: Math.max(68, caption.implicitWidth + 2 * Theme.gapMedium)
    height: 24
    radius: height / 2
    color: Theme.gold

    Label { id: caption; anchors.centerIn: parent; fontSize: Theme.sizeCaption; fontWeight: Font.Bold; wrap: false }
}
