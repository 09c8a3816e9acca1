import QtQuick
import Vorlane

PackRow {
    id: root
    price.label.fontSize: 20

    VCStoreGemPack_Subscription {
        button: root
        backgroundColors: [root.tint]
        thumbnail: root.thumbnail
        titleText: root.title
        gemsCount: gems.label
        pricePanel: root.price
        priceButtonColor: root.price.tint
        priceText: root.price.label
        removeAdsPanel: noAds
        activePanel: subscribed
    }

    PackAmount { id: gems; icon: "Currencies/gem" }
    PackText { key: "VL_VCStore_Subscription_Renewal"; fontSize: Theme.sizeCaption }
    PackPerk { id: noAds }
    Panel {
        id: subscribed
        parent: root.action
        anchors.fill: parent
        radius: Theme.gapMedium
        color: Theme.surfaceRaised

        ButtonCaption {
            key: "VL_VCStore_Subscription_Active"
            color: Theme.success
            fontSize: Theme.sizeBody
            leftPadding: Theme.gap
            rightPadding: Theme.gap
        }
    }
}
