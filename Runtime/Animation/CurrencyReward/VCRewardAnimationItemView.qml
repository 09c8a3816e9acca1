import QtQuick
import Vorlane

Node {
    id: root

    property string icon

    component Icon: Picture {
        anchors.centerIn: parent
        width: 48
        height: 48
    }

    anchors.centerIn: parent

    VCRewardAnimationItem {
        amountDisplay: amount
        currencyEntities: [first, second, third, fourth, fifth, sixth, seventh]
    }
    Icon { id: first; source: root.icon; anchoredPosition: Qt.point(-38, 14); rotation: -24; scale: 0.8 }
    Icon { id: second; source: root.icon; anchoredPosition: Qt.point(38, 18); rotation: 20; scale: 0.85 }
    Icon { id: third; source: root.icon; anchoredPosition: Qt.point(-20, 48); rotation: -12; scale: 0.65 }
    Icon { id: fourth; source: root.icon; anchoredPosition: Qt.point(18, 52); rotation: 28; scale: 0.55 }
    Icon { id: fifth; source: root.icon; anchoredPosition: Qt.point(-36, -16); rotation: 14; scale: 0.55 }
    Icon { id: sixth; source: root.icon; anchoredPosition: Qt.point(38, -12); rotation: -18; scale: 0.6 }
    Icon { id: seventh; source: root.icon; anchoredPosition: Qt.point(0, 12); scale: 1.3 }
    BannerLabel {
        id: amount
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 48
        fontSize: Theme.sizeHero
    }
}
