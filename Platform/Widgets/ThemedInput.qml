import QtQuick
import Vorlane

InputField {
    id: root

    implicitWidth: 200
    implicitHeight: multiLine ? 120 : 48
    padding: Theme.gapMedium
    accessibleName: placeholder

    Panel {
        anchors.fill: parent
        radius: Theme.gapMedium
        color: Theme.surfaceRaised
        borderWidth: 2
        borderColor: root.editing ? Theme.primary : Theme.outline
    }
    Label {
        anchors.fill: parent
        anchors.margins: root.padding
        visible: root.text === ""
        text: root.placeholder
        color: Theme.textDisabled
        wrap: root.multiLine
        verticalAlignment: root.multiLine ? Text.AlignTop : Text.AlignVCenter
    }
}
