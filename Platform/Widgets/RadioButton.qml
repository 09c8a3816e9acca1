import QtQuick
import Vorlane

Toggle {
    id: root

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    opacity: interactable ? 1 : 0.5

    Panel {
        anchors.centerIn: parent
        width: Theme.iconSize
        height: Theme.iconSize
        radius: height / 2
        color: Theme.surfaceRaised
        borderWidth: root.isOn ? 7 : 2
        borderColor: root.isOn ? Theme.primary : Theme.textDisabled
    }
}
