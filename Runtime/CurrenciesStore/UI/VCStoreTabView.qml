import QtQuick
import QtQuick.Layouts
import Vorlane

Toggle {
    id: root
    Layout.fillWidth: true
    implicitHeight: Theme.touchTarget

    VCStoreTab { toggle: root; icon: picture; title: caption; shade: offFace }

    Panel { anchors.fill: parent; radius: height / 2; color: Theme.primarySoft; borderWidth: 2; borderColor: Theme.primary }
    Panel { id: offFace; anchors.fill: parent; radius: height / 2; color: Theme.surfaceSunken }
    HorizontalGroup {
        anchors.fill: parent
        padding: Theme.gap
        spacing: Theme.gap
        alignment: Qt.AlignCenter

        ImageAB { id: picture; width: Theme.iconSize; height: Theme.iconSize }
        LocalizedText {
            id: caption
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            color: root.isOn ? Theme.primaryEdge : Theme.textMuted
            fontWeight: Font.Bold
            wrap: false
            autoSize: true
        }
    }
}
