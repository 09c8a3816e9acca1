import QtQuick
import Vorlane

BottomSheet {
    id: root

    sheetType: "BIG"
    screenType: "RULES"

    VL_RulesSheet { bottomSheet: root.window; ruleCardsParent: list.rows; ruleCardTemplate: Component { VL_CardView {} } }
    SheetList { id: list; rows.spacing: Theme.gapMedium }
}
