import QtQuick
import Vorlane

HorizontalGroup {
    id: row

    readonly property alias behaviour: display

    spacing: Theme.gapMedium
    alignment: Qt.AlignCenter

    GenericRewardDisplay {
        id: display
        root: row
        rewardTemplate: Component {
            HorizontalGroup {
                height: 48
                leftPadding: Theme.gapMedium
                rightPadding: Theme.margin
                spacing: Theme.gap
                alignment: Qt.AlignCenter

                GenericRewardDisplayItem { rewardIcon: icon; rewardAmount: amount }
                Panel { anchors.fill: parent; radius: height / 2; color: Theme.tableVeil; LayoutElement.ignoreLayout: true }
                ImageAB { id: icon; width: 32; height: 32 }
                BannerLabel { id: amount; fontSize: Theme.sizeTitle; wrap: false }
            }
        }
    }
}
