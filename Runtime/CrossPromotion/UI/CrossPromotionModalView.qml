import QtQuick
import QtQuick.Layouts
import Vorlane

BottomSheet {
    id: root
    titleKey: "VL_MainMenu_MoreGames"
    screenType: "MORE_GAMES"
    sheetType: "MEDIUM"

    CrossPromotionModal {
        modal: root.window
        appCardsParent: cards
        appCardTemplate: Component { CrossPromotionAppCardView {} }
    }

    ScrollView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        VerticalGroup { id: cards; padding: Theme.margin; topPadding: 0; spacing: Theme.gapMedium; stretch: true }
    }
}
