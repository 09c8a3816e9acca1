import QtQuick
import Vorlane

// The look of one day of the calendar.
Panel {
    id: root

    property int day
    property alias picture: icon.source
    property alias pictureColor: iconColor.colorSetting
    property real pictureWidth: 40

    readonly property alias face: face
    readonly property alias caption: caption
    readonly property alias icon: icon
    readonly property alias pill: pill
    readonly property alias amount: amount
    readonly property alias claimedMark: claimedMark
    readonly property alias shine: shine

    implicitHeight: 108
    radius: Theme.radius

    VL_ColorImage { colorSetting: "primary;variant_20;Lighter" }
    Panel {
        id: face
        anchors { fill: parent; margins: 2; bottomMargin: Theme.buttonEdge }
        radius: root.radius - 2
        VL_ColorImage { colorSetting: "ktrWhite" }
    }
    LocalizedText {
        id: caption
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        key: "VL_DailyReward_Day"
        args: [root.day]
        fontSize: Theme.sizeSmall
        fontWeight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
        wrap: false
        autoSize: true
        VL_ColorTextMesh { colorSetting: "textTitle" }
    }
    Picture {
        id: icon
        anchors { centerIn: parent; verticalCenterOffset: -4 }
        width: root.pictureWidth
        height: 40
        VL_ColorImage { id: iconColor; colorSetting: "ktrWhite" }
    }
    Panel {
        id: pill
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap + 2 }
        width: 64
        height: Theme.iconSize
        radius: height / 2
        VL_ColorImage { colorSetting: "primary;variant_20;Lighter" }

        HorizontalGroup {
            anchors.fill: parent
            spacing: Theme.gapTiny
            alignment: Qt.AlignCenter

            Picture { source: "Currencies/gem"; width: 16; height: 16 }
            Label {
                id: amount
                objectName: "gems-day-" + root.day
                fontFamily: Theme.titleFont
                fontSize: Theme.sizeSmall
                fontWeight: Font.Bold
                wrap: false
                VL_ColorTextMesh { colorSetting: "textBlack" }
            }
        }
    }
    Panel {
        id: claimedMark
        anchors.fill: parent
        radius: root.radius
        color: Qt.alpha(Theme.surface, 0.5)

        Panel {
            anchors { centerIn: parent; verticalCenterOffset: -4 }
            width: 36
            height: 36
            radius: height / 2
            color: Theme.success
            Picture { anchors.fill: parent; anchors.margins: Theme.gap - 2; source: "Icons/check" }
        }
    }
    Particles {
        id: shine
        anchors.fill: parent
        anchors.margins: Theme.gap
        source: "Rewards/sparkle"
        colors: [Theme.goldSoft, Theme.gold]
        count: 6
        lifetime: 0.9
        emitDuration: 1.6
        speed: 30
        gravity: 0
        pieceSize: 14
        scattered: true
        loop: true
    }
}
