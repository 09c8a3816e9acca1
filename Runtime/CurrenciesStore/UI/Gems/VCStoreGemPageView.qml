import QtQuick
import Vorlane

StorePage {
    id: root
    objectName: "VCStorePage_GEMS"

    data: VCStoreGemPage {
        toggle: root.toggle
        canvasGroup: root.view
        gemPackSmallRoot: small
        gemPackBigRoot: big
        activeSubsRoot: subscribed
        gemPackItem_Small: Component { GemPackSmallView {} }
        gemPackItem_Big: Component { GemPackBigView {} }
        gemSubscriptionItem: Component { GemSubscriptionView {} }
    }

    GridGroup { id: small; columns: 3; spacing: Theme.gap }
    VerticalGroup { id: big; spacing: Theme.margin }
    VerticalGroup { id: subscribed; spacing: Theme.margin }
}
