import QtQuick
import Vorlane

Dropdown {
    id: root

    implicitWidth: 160
    implicitHeight: Theme.touchTarget
    listTemplate: face.list
    itemTemplate: face.item

    DropdownFace { id: face; dropdown: root }
}
