import QtQuick
import Vorlane

VL_DropdownOptimized {
    id: root

    implicitWidth: 160
    implicitHeight: 40
    listTemplate: face.list
    itemTemplate: face.item
    border: frame

    DropdownFace { id: face; dropdown: root; borderWidth: 0 }
    Panel { id: frame; width: root.width; radius: face.radius; color: Theme.none; borderWidth: 2; borderColor: Theme.primary }
}
