import QtQuick
import Vorlane

CelebrationBackdrop {
    id: root

    component Line: EndAnimationEntity {
        anchors.centerIn: parent
        width: 328
        hideTimes: Qt.point(2.1, 2.5)
    }
    component Drop: EndAnimationEntity {
        property real formsAt

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -56
        anchoredPosition: Qt.point(0, 44)
        scale: 0
        showTimes: Qt.point(formsAt, formsAt + 0.2)
        hideTimes: Qt.point(formsAt + 0.2, formsAt + 1.2)

        Picture { anchors.centerIn: parent; width: 24; height: 24; source: "Rewards/raindrop" }
    }

    gradient: [Theme.text, Theme.tableBottom, Theme.text]

    LoseEndAnimation {
        background: root
        title: title
        customizationText: message
        customizationTextAdditional: additional
        items: [leftDrop, middleDrop, rightDrop]
    }
    Drop { id: leftDrop; anchors.horizontalCenterOffset: -44; formsAt: 0.2 }
    Drop { id: middleDrop; formsAt: 0.8 }
    Drop { id: rightDrop; anchors.horizontalCenterOffset: 44; formsAt: 0.5 }
    Picture { anchors { centerIn: parent; verticalCenterOffset: -160 } width: 176; height: 110; source: "Rewards/cloud" }
    Line {
        id: title
        scale: 0
        showTimes: Qt.point(0, 0.5)
        BannerLabel { anchors.centerIn: parent; width: parent.width; fontSize: Theme.sizeHero; wrap: false; autoSize: true }
    }
    Line {
        id: message
        anchors.verticalCenterOffset: 72
        showTimes: Qt.point(0.4, 0.8)
        BannerLabel { anchors.centerIn: parent; width: parent.width; fontSize: Theme.sizeTitle; opacity: 0 }
    }
    Line {
        id: additional
        anchors.verticalCenterOffset: 116
        showTimes: Qt.point(0.7, 1.1)
        BannerLabel { anchors.centerIn: parent; width: parent.width; fontSize: Theme.sizeBody; opacity: 0 }
    }
}
