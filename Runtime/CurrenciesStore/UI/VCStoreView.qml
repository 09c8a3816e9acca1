import QtQuick
import QtQuick.Layouts
import Vorlane

BottomSheet {
    id: root
    titleKey: "VL_GemStore_MainTitle"
    screenType: "CURRENCIES_STORE"
    // It ends just below the top bar, whose counter stays in view.
    sheetType: "CUSTOM"
    panel.height: safe.height - Theme.topBarHeight

    VCStore {
        bottomSheet: root.window
        tabTemplate: Component { VCStoreTabView {} }
        tabsToggleGroup: tabs
        pagesToggleGroup: pages
        blocker: veil
    }

    HorizontalGroup {
        leftPadding: Theme.margin
        rightPadding: Theme.margin
        bottomPadding: Theme.gap
        spacing: Theme.gap
        equalSizes: true
        ToggleGroup { id: tabs }
    }
    Node {
        Layout.fillWidth: true
        Layout.fillHeight: true
        ToggleGroup { id: pages }
    }

    SafeArea { id: safe; parent: root; edges: Qt.TopEdge }
    Blocker { id: veil; parent: root; z: 1; anchors.fill: parent; color: Theme.scrim; opacity: 0; active: false }
}
