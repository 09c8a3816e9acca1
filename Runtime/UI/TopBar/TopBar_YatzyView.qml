import QtQuick
import Vorlane

TopBarFrame {
    id: bar

    TopBar_Yatzy {
        virtualCurrencyDisplayer: bar.displayer
        content: bar.content
        notificationStamp: bar.stamp
        appLogoIcon: bar.logo
        menuButton: bar.menuButton
        backButton: back
    }
    TableButton {
        id: back
        parent: bar.content
        anchors.verticalCenter: parent.verticalCenter
        icon: "Icons/back"
        nameKey: "VL_MainMenu_Home"
    }
}
