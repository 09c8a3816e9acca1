import QtQuick
import QtQuick.Layouts
import Vorlane

BottomSheet {
    id: root

    sheetType: "MEDIUM_ADAPTIVE"

    VL_BottomSheetGameSettings {
        bottomSheet: root.window
        optionsParent: list.rows
        optionToggleTemplate: Component { GameOptionDrawerBoolView {} }
        optionSliderTemplate: Component { GameOptionDrawerSliderView {} }
        optionListTemplate: Component { GameOptionDrawerListView {} }
        optionTextTemplate: Component { GameOptionDrawerTextView {} }
        optionButtonTemplate: Component { GameOptionDrawerButtonView {} }
        optionCategoryTemplate: Component {
            LocalizedText {
                Layout.leftMargin: Theme.gap
                Layout.topMargin: Theme.gap
                color: Theme.textMuted
                fontSize: Theme.sizeSmall
                fontWeight: Font.Bold
            }
        }
    }
    SheetList { id: list }
}
