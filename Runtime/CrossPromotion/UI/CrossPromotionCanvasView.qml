import QtQuick
import Vorlane

ScreenCanvas {
    id: root
    sortingOrder: 903

    CrossPromotionCanvas { bannerParent: strip }
    CanvasAutoScaler {}

    Node {
        id: strip
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: root.safeBottom }
        height: Theme.bannerHeight
    }
}
