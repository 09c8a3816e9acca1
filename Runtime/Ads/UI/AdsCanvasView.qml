import QtQuick
import Vorlane

ScreenCanvas {
    id: root
    sortingOrder: 900

    AdsCanvas { banner: localBanner }
    LocalBanner { id: localBanner; footer: footer; localImage: logo }
    CanvasAutoScaler {}

    Panel {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: root.safeBottom }
        color: Theme.tableWell

        Panel { anchors.top: parent.bottom; width: parent.width; height: root.safeBottom; color: parent.color }
        Picture { id: logo; anchors { fill: parent; margins: Theme.gapTiny } source: "Brand/logo" }
    }
}
