import QtQuick
import Vorlane

CelebrationBackdrop {
    id: root

    component Element: EndAnimationEntity {
        anchors.centerIn: parent
        width: 328
        scale: 0
        hideTimes: Qt.point(2.1, 2.5)
    }

    WinEndAnimation {
        background: root
        title: title
        logo: logo
        winGameIcon: "animations/WinGame"
        winRoundIcon: "animations/WinRound"
        primaryCircularElement: rays
        secondaryCircularElement: ring
        customizationText: message
    }
    Element {
        id: rays
        showTimes: Qt.point(0.2, 0.8)
        Picture { anchors.centerIn: parent; width: 460; height: 460; source: "Rewards/rays" }
    }
    Element {
        id: ring
        showTimes: Qt.point(0.3, 1.1)
        Picture { anchors.centerIn: parent; width: 260; height: 260; source: "Rewards/ring"; color: Theme.goldSoft }
    }
    Element {
        id: logo
        scale: 1
        anchoredPosition: Qt.point(0, -1000)
        showTimes: Qt.point(0, 0.35)
        ImageAB { anchors.centerIn: parent; width: 168; height: 168 }
    }
    Element {
        id: title
        anchors.verticalCenterOffset: -190
        showTimes: Qt.point(0, 0.5)
        BannerLabel { anchors.centerIn: parent; width: parent.width; fontSize: Theme.sizeHero; wrap: false; autoSize: true }
    }
    Element {
        id: message
        anchors.verticalCenterOffset: 200
        showTimes: Qt.point(0.5, 0.9)
        BannerLabel { anchors.centerIn: parent; width: parent.width; fontSize: Theme.sizeTitle; markup: true }
    }
}
