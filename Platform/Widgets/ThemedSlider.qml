import QtQuick
import Vorlane

Slider {
    id: root

    implicitWidth: 160
    implicitHeight: Theme.touchTarget
    handleSize: 28
    opacity: interactable ? 1 : 0.5

    ProgressBar {
        anchors.centerIn: parent
        width: root.width - root.handleSize
        height: Theme.gap
        color: Theme.outline
        value: root.progress
    }
    Panel {
        anchors.verticalCenter: parent.verticalCenter
        x: root.progress * (root.width - width)
        width: root.handleSize
        height: root.handleSize
        radius: height / 2
        color: Theme.primary
        borderWidth: 4
        borderColor: Theme.surfaceRaised
        shadowBlur: Theme.gapTiny
    }
}
