import QtQuick
import QtQuick.Layouts
import Vorlane

Popup {
    id: root
    customScreenType: "FREE_VC"
    buttons: [PrimaryButton { id: watch; objectName: "btnWatchVideo"; key: "VL_FreeVC_Popup_Watch"; icon: "Icons/video" }]

    FreeVCPopupDynamic {
        popup: root.window
        button: watch
        title: root.frame.title
        productIcon: product
        currencyIcon: currency
        currencyAmount: amount
    }

    Node {
        Layout.fillWidth: true
        height: 128

        Panel { anchors.centerIn: parent; width: 128; height: 128; radius: 64; color: Theme.goldSoft }
        ImageAB { id: product; anchors.centerIn: parent; width: 80; height: 80 }
    }
    HorizontalGroup {
        alignment: Qt.AlignCenter
        spacing: Theme.gap

        Label { id: amount; fontFamily: Theme.titleFont; fontSize: Theme.sizeDisplay; fontWeight: Font.Bold; wrap: false }
        ImageAB { id: currency; width: 28; height: 28 }
    }
    DialogText { key: "VL_FreeVC_Popup_Text" }
}
