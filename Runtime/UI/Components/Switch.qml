import QtQuick
import Vorlane

Toggle {
    implicitWidth: 52
    implicitHeight: Theme.touchTarget
    opacity: interactable ? 1 : 0.5

    ToggleSwitch { switchTrack: track; thumbParent: thumb; thumbImg: thumb }

    Panel { id: track; anchors.centerIn: parent; width: 44; height: 20; radius: height / 2 }
    Panel { id: thumb; anchors.centerIn: parent; width: 28; height: 28; radius: height / 2; shadowBlur: Theme.gapTiny }
}
