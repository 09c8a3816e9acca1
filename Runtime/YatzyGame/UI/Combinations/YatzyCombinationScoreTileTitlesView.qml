import QtQuick
import QtQuick.Layouts
import Vorlane

HorizontalGroup {
    id: root

    width: parent.width
    height: 22
    stretch: true

    YatzyCombinationScoreTileTitles {
        scoreTileTitleParent: root
        scoreTileTitleTemplate: Component {
            LocalizedText {
                id: title
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                wrap: false
                fontSize: Theme.sizeSmall
                fontWeight: Font.ExtraBold
                autoSize: true
                minFontSize: Theme.sizeCaption
                horizontalAlignment: Text.AlignHCenter

                YTZ_ScoreTileTitle { txtTitle: title }
            }
        }
    }
    YTZ_LazyDisableLayoutGroup {}

    Node { Layout.preferredWidth: Theme.pictogramWidth }
}
