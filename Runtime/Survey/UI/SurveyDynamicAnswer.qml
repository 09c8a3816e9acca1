import QtQuick
import QtQuick.Layouts
import Vorlane

// One answer of a choice. The whole row is the toggle.
Toggle {
    id: root

    property bool multiChoice: false

    implicitHeight: Theme.buttonHeight

    Panel {
        anchors.fill: parent
        radius: Theme.radius
        color: root.isOn || root.pressed ? Theme.primarySoft : Theme.surfaceSunken
    }
    HorizontalGroup {
        anchors.fill: parent
        leftPadding: Theme.gap
        rightPadding: Theme.gapMedium
        spacing: Theme.gapTiny
        alignment: Qt.AlignVCenter

        CheckBox { active: root.multiChoice; enabled: false; isOn: root.isOn }
        RadioButton { active: !root.multiChoice; enabled: false; isOn: root.isOn }
        LocalizedText { Layout.fillWidth: true; fontWeight: Font.DemiBold; maxLines: 2; autoSize: true }
    }
}
