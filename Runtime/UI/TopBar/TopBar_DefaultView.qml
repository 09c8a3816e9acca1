import QtQuick
import Vorlane

TopBarFrame {
    id: bar

    TopBar_Default {
        virtualCurrencyDisplayer: bar.displayer
        content: bar.content
        notificationStamp: bar.stamp
        appLogoIcon: bar.logo
        menuButton: bar.menuButton
    }
}
