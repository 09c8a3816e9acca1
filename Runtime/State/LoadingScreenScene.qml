import QtQuick
import Vorlane

ScaledCanvas {
    TableBackground {}

    Picture {
        id: logo
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.marginHuge
        width: 300
        height: 200
        source: "Brand/logo"
    }
    VL_LoadingBarView {
        anchors { top: logo.bottom; topMargin: Theme.marginHuge; horizontalCenter: parent.horizontalCenter }
    }
}
