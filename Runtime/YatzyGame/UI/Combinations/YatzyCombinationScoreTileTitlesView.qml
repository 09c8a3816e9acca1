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
                // Keeps a long name off the edges of its tab.
                Layout.leftMargin: Theme.gapTiny
                Layout.rightMargin: Theme.gapTiny
                wrap: false
                fontSize: Theme.sizeCaption
                fontWeight: Font.ExtraBold
                autoSize: true
                horizontalAlignment: Text.AlignHCenter

                YTZ_ScoreTileTitle { txtTitle: title }
                // The waiting player's name is dimmed, and would be lost on a bright table.
                Panel {
                    anchors { fill: parent; leftMargin: 1 - Theme.gapTiny; rightMargin: 1 - Theme.gapTiny }
                    z: -1
                    radius: Theme.radiusSmall
                    corners: Panel.TopCorners
                    color: Theme.text
                }
            }
        }
    }
    YTZ_LazyDisableLayoutGroup {}

    Node { Layout.preferredWidth: Theme.pictogramWidth }
}
