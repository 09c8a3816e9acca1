import QtQuick
import Vorlane

// The column at the foot of a reward pop-up.
VerticalGroup {
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: parent.height / 8 }
    width: 280
    spacing: Theme.gapMedium
    stretch: true
}
