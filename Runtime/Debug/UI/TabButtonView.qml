import QtQuick
import QtQuick.Layouts
import Vorlane

Toggle {
    id: root

    Layout.fillWidth: true
    implicitWidth: title.implicitWidth + Theme.gapMedium
    implicitHeight: Theme.touchTarget

    TabButton { btn: root; txt: title }

    Panel { anchors.fill: parent; radius: Theme.radiusSmall; color: root.isOn ? Theme.primary : Theme.surfaceSunken }
    LocalizedText {
        id: title
        anchors.fill: parent
        color: root.isOn ? Theme.textOnFill : Theme.text
        fontSize: Theme.sizeCaption
        fontWeight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
        wrap: false
    }
}
