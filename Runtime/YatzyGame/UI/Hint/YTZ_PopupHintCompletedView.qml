import QtQuick
import QtQuick.Layouts
import Vorlane

Popup {
    id: root

    titleKey: "GM_Tutorial_Completed_Title"
    customScreenType: "TUTORIAL_COMPLETED"
    showCloseButton: false
    buttons: PrimaryButton { id: ok; key: "VL_Generic_Button_OK" }

    YTZ_PopupHintCompleted { popup: root.window; btnOk: ok }

    Picture { Layout.alignment: Qt.AlignHCenter; width: 88; height: 88; source: "Icons/trophy"; color: Theme.goldEdge }
    LocalizedText {
        Layout.fillWidth: true
        key: "GM_Tutorial_Completed_Text"
        color: Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
    }
}
