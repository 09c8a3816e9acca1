import QtQuick
import Vorlane

// The node of one tab.
VerticalGroup {
    anchors.fill: parent
    active: false
    spacing: Theme.gap
    stretch: true
}
