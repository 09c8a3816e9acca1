import QtQuick
import Vorlane

// An amount with the icon of its currency.
HorizontalGroup {
    readonly property alias label: amount
    property alias icon: picture.source

    spacing: Theme.gapTiny
    alignment: Qt.AlignVCenter

    Label { id: amount; fontFamily: Theme.titleFont; fontSize: Theme.sizeTitle; fontWeight: Font.Bold; wrap: false }
    Picture { id: picture; width: 20; height: 20 }
}
