import QtQuick
import QtQuick.Layouts
import Vorlane

Popup {
    id: root

    titleKey: "VL_MainMenu_About"
    screenType: "ABOUT_US"
    buttons: [
        SecondaryButton { id: withdraw; fontSize: Theme.sizeBody },
        SecondaryButton { id: deletion; fontSize: Theme.sizeBody; key: "VL_AboutUs_DeleteData" }
    ]

    VL_AboutUs { popup: root.window; txt: body; withdrawConsentButton: withdraw; dataDeletionRequestButton: deletion }

    Picture { Layout.alignment: Qt.AlignHCenter; width: 72; height: 72; source: "Brand/app-icon" }
    DialogText { id: body; markup: true; lineHeight: 1.2; OpenHyperlinks {} }
}
