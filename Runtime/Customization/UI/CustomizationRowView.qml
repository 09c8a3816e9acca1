import QtQuick
import QtQuick.Layouts
import Vorlane

VerticalGroup {
    spacing: Theme.gapTiny
    stretch: true

    CustomizationRow {
        label: title
        scrollView: scroller
        contentParent: tiles
        itemTemplate: Component { CustomizationTileView {} }
    }

    LocalizedText {
        id: title
        Layout.leftMargin: Theme.marginLarge
        fontSize: Theme.sizeHeading
        fontWeight: Font.Bold
    }
    ScrollView {
        id: scroller
        horizontal: true

        HorizontalGroup { id: tiles; leftPadding: Theme.margin; rightPadding: Theme.margin; spacing: Theme.gapTiny }
    }
}
