import QtQuick
import Vorlane

// A small round icon on the lower right of an avatar.
Panel {
    property alias source: icon.source

    anchors { right: parent.right; bottom: parent.bottom }
    width: 30
    height: 30
    radius: height / 2
    color: Theme.primary
    borderWidth: 2
    borderColor: Theme.surface

    Picture { id: icon; anchors { fill: parent; margins: Theme.gap - 1 } }
}
