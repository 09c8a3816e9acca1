import QtQuick
import QtQuick.Layouts
import Vorlane

// A pack as wide as its page: a picture, a title above its children, and a price.
PackCard {
    default property alias content: details.data
    readonly property alias thumbnail: picture
    readonly property alias title: title
    readonly property alias price: price
    readonly property alias action: action

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight

    HorizontalGroup {
        id: row
        width: parent.width
        padding: Theme.gapMedium
        spacing: Theme.gap
        alignment: Qt.AlignVCenter

        ImageAB { id: picture; width: 72; height: 72 }
        VerticalGroup {
            id: details
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            spacing: 2
            PackText { id: title; fontWeight: Font.Bold }
        }
        Node {
            id: action
            width: 92
            height: Math.max(Theme.touchTarget, price.label.implicitHeight + Theme.gapMedium)
            PriceTag { id: price }
        }
    }
}
