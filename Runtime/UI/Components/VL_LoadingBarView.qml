import QtQuick
import Vorlane

Panel {
    id: root

    implicitWidth: 180
    implicitHeight: Theme.gap
    radius: height / 2
    color: Theme.tableWell

    VL_LoadingBar { mask: window; image: bar; speed: 1.4 }

    Item {
        id: window
        height: root.height
        clip: true

        Panel { id: bar; radius: root.radius; color: Theme.gold }
    }
}
