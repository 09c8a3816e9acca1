import QtQuick
import Vorlane

ScaledCanvas {
    id: root
    sortingOrder: Theme.layerBanner + 2

    CrossPromotionCanvas { bannerParent: strip }

    Node {
        id: strip
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: root.safeBottom }
        height: Theme.bannerHeight
    }
}
