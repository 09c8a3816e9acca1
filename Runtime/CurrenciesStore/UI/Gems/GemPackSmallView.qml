import QtQuick
import QtQuick.Layouts
import Vorlane

PackCard {
    id: root
    implicitHeight: column.implicitHeight

    VCStoreGemPack_Default {
        button: root
        backgroundColors: [root.tint]
        thumbnail: picture
        gemsCount: gems.label
        pricePanel: price
        priceButtonColor: price.tint
        priceText: price.label
        videoPanel: video
        discountPanel: discount
        discountPanelColor: discount.tint
        discountText: discount.label
    }

    VerticalGroup {
        id: column
        width: parent.width
        padding: Theme.gap
        topPadding: Theme.gapMedium
        spacing: Theme.gapTiny
        alignment: Qt.AlignHCenter

        ImageAB { id: picture; width: 64; height: 64 }
        PackAmount { id: gems; icon: "Currencies/gem"; alignment: Qt.AlignCenter; label.fontSize: Theme.sizeHeading }
        Node {
            Layout.fillWidth: true
            height: 40
            PriceTag { id: price }
            VideoTag { id: video }
        }
    }
    PackBadge { id: discount; anchors.horizontalCenter: parent.horizontalCenter }
}
