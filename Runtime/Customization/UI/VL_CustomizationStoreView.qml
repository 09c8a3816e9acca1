import QtQuick
import QtQuick.Layouts
import Vorlane

BottomSheet {
    id: root
    titleKey: "VL_MainMenu_Customization"
    screenType: "CUSTOMIZATION_STORE"
    sheetType: "CUSTOM"
    panel.height: Math.min(root.height - Theme.marginLarge, 640)
    buttons: [PrimaryButton { id: save; key: "VL_Generic_Button_Save" }]
    headerItems: [HorizontalGroup { id: gems; GemsDisplayView {} }]

    VL_CustomizationStore {
        bottomSheet: root.window
        categoriesParent: rows
        categoryTemplate: Component { CustomizationRowView {} }
        initializeingLoadingIndicator: opening.behaviour
        savingLoadingIndicator: saving.behaviour
        btnSave: save
        gemCount: gems
    }

    Node {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollView {
            anchors.fill: parent
            VerticalGroup { id: rows; spacing: Theme.gapMedium }
        }
        VL_LoadingIndicatorView { id: opening; anchors.centerIn: parent; startOnCreated: false }
        Panel {
            anchors.fill: parent
            active: false
            color: Qt.alpha(Theme.surface, 0.9)
            blocksInput: true

            VL_LoadingIndicatorView { id: saving; anchors.centerIn: parent; startOnCreated: false }
        }
    }
}
