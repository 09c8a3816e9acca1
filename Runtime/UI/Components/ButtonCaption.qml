import QtQuick
import QtQuick.Layouts
import Vorlane

// The icon and the text in the middle of a button.
HorizontalGroup {
    id: root

    readonly property alias label: caption
    property alias key: caption.key
    property alias text: caption.text
    property alias fontSize: caption.fontSize
    property alias icon: picture.source
    property color color: Theme.textOnFill

    anchors.fill: parent
    leftPadding: Theme.margin
    rightPadding: Theme.margin
    spacing: Theme.gap
    alignment: Qt.AlignCenter

    Picture { id: picture; visible: hasSprite; width: Theme.iconSize; height: Theme.iconSize; color: root.color }
    LocalizedText {
        id: caption
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        color: root.color
        fontFamily: Theme.titleFont
        fontSize: Theme.sizeHeading
        fontWeight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
        wrap: false
        autoSize: true
    }
}
