import QtQuick
import Vorlane

Picture {
    readonly property alias label: number

    height: width
    source: "Rewards/level-badge"

    BannerLabel {
        id: number
        anchors { fill: parent; margins: parent.width / 4 }
        fontSize: parent.width * 0.34
        wrap: false
        autoSize: true
    }
}
