import QtQuick
import Vorlane

StorePage {
    id: root
    objectName: "VCStorePage_EXTRA_ROLL"

    data: VCStoreExtraRollPage {
        toggle: root.toggle
        canvasGroup: root.view
        itemsRoot: items
        extraRollPackTemplate: Component { ExtraRollPackView {} }
        welcomePackTemplate: Component { WelcomePackView {} }
        freePackTemplate: Component { ExtraRollPackFreeView {} }
    }

    VerticalGroup { id: items; spacing: Theme.margin }
}
