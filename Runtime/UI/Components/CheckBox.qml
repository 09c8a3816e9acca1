import QtQuick
import Vorlane

Toggle {
    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    opacity: interactable ? 1 : 0.5

    ToggleCheckmark { checkmark: tick }

    Panel {
        anchors.centerIn: parent
        width: Theme.iconSize
        height: Theme.iconSize
        radius: 7
        color: Theme.surfaceRaised
        borderWidth: 2
        borderColor: Theme.textDisabled

        Panel {
            id: tick
            anchors.fill: parent
            radius: parent.radius
            color: Theme.primary

            Picture { anchors.fill: parent; anchors.margins: 3; source: "Icons/check"; color: Theme.textOnFill }
        }
    }
}
