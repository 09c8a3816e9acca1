import QtQuick
import Vorlane

ScreenCanvas {
    Panel { anchors.fill: parent; gradient: [Theme.tableTop, Theme.tableBottom] }
    Picture { anchors.centerIn: parent; source: "Brand/logo"; width: 300; height: 200 }
}
