import QtQuick
import Vorlane

ScaledCanvas {
    id: root

    sortingOrder: Theme.layerDebugCanvas

    DebugCanvas { overlay: panel; txtActiveWindows: windows; txtGameSpecific: figures; txtAiToPlay: robot }

    VerticalGroup {
        id: panel
        active: false
        enabled: false
        anchors { bottom: parent.bottom; bottomMargin: root.safeBottom + Theme.bannerHeight }
        width: 200
        padding: Theme.gap
        spacing: 0
        stretch: true

        Panel { anchors.fill: parent; color: Theme.scrim; LayoutElement.ignoreLayout: true }
        DebugText { text: "<b>Active windows</b>"; color: Theme.gold }
        DebugText { id: windows; color: Theme.textOnTable }
        DebugText { id: figures; active: false; color: Theme.textOnTable }
        DebugText { id: robot; color: Theme.textOnTable }
    }
}
