import QtQuick
import Vorlane

// The table that everything lies on.
Panel {
    anchors.fill: parent
    gradient: [Theme.tableTop, Theme.tableBottom]

    Picture { anchors.fill: parent; source: "Table/pattern"; tiled: true }
}
