import QtQuick
import Vorlane

ScaledCanvas {
    id: root
    sortingOrder: Theme.layerBanner

    AdsCanvas { banner: localBanner }
    LocalBanner { id: localBanner; footer: footer; localImage: logo }

    Panel {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: root.safeBottom }
        color: Theme.tableWell

        Panel { anchors.top: parent.bottom; width: parent.width; height: root.safeBottom; color: parent.color }
        Picture { id: logo; anchors { fill: parent; margins: Theme.gapTiny } source: "Brand/logo" }
    }
}
