import QtQuick
import QtQuick.Layouts
import Vorlane

// The look of the hint, as a panel and as a banner.
Card {
    property alias text: label

    height: Math.max(Theme.touchTarget, label.implicitHeight + Theme.gap)
    active: false
    color: Theme.goldSoft
    borderWidth: 2
    borderColor: Theme.gold

    LocalizedText {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        x: Theme.gapMedium
        width: parent.width - 2 * x
        fontSize: Theme.sizeSmall
        fontWeight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
    }
}
