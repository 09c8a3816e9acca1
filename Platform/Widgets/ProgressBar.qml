import QtQuick
import Vorlane

Panel {
    id: root

    readonly property alias fill: fill
    property alias value: fill.fillAmount
    property alias fillColor: fill.color

    implicitWidth: 160
    implicitHeight: Theme.gapMedium
    radius: height / 2
    color: Theme.surfaceSunken

    Panel {
        id: fill
        anchors.fill: parent
        radius: root.radius
        color: Theme.primary
        fillAmount: 0
    }
}
