import QtQuick
import Vorlane

HorizontalGroup {
    spacing: Theme.gap
    alignment: Qt.AlignVCenter

    EndGameScreenReward { rewardIcon: icon; rewardAmount: amount }

    ImageAB { id: icon; width: 32; height: 32 }
    Label {
        id: amount
        wrap: false
        color: Theme.textOnTable
        fontFamily: Theme.titleFont
        fontSize: Theme.sizeHeading
        fontWeight: Font.Bold
    }
}
