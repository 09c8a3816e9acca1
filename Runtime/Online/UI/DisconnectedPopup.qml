import QtQuick
import QtQuick.Layouts
import Vorlane

Popup {
    id: root

    titleKey: "VL_OnlineMultiplayer_Disconnected_Title"
    customScreenType: "MULTIPLAYER_DISCONNECTED"
    window.btnClose: ok
    frame.closeButton.active: false
    buttons: [PrimaryButton { id: ok; key: "VL_Generic_Button_OK" }]

    Picture { Layout.fillWidth: true; height: 56; source: "Icons/wifi-off"; color: Theme.primary }
    LocalizedText {
        Layout.fillWidth: true
        key: "VL_OnlineMultiplayer_Disconnected_Body"
        horizontalAlignment: Text.AlignHCenter
    }
}
