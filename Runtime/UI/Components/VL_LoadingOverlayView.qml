import QtQuick
import Vorlane

ScreenCanvas {
    sortingOrder: Theme.layerSceneFade

    VL_LoadingOverlay { fadeDuration: 0.15 }
    Blocker { anchors.fill: parent; color: Theme.tableBottom }
}
