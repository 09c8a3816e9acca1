import QtQuick
import Vorlane

ScreenCanvas {
    Panel { anchors.fill: parent; gradient: [Theme.tableTop, Theme.tableBottom] }
}
