import QtQuick
import Vorlane

PackRow {
    id: root

    VCStoreGemPack_Default {
        button: root
        backgroundColors: [root.tint]
        thumbnail: root.thumbnail
        titleText: root.title
        gemsCount: gems.label
        pricePanel: root.price
        priceButtonColor: root.price.tint
        priceText: root.price.label
        videoPanel: video
        removeAdsPanel: forGood
        tempRemoveAdsPanel: forAWhile
        tempRemoveAdsDuration: forAWhile.duration
        discountPanel: discount
        discountPanelColor: discount.tint
        discountText: discount.label
    }

    PackAmount { id: gems; icon: "Currencies/gem" }
    PackPerk { id: forGood; key: "VL_VCStore_NoAds_Permanent" }
    PackPerk { id: forAWhile; key: "VL_VCStore_NoAds_Temporary" }
    VideoTag { id: video; parent: root.action }
    PackBadge { id: discount; parent: root; x: Theme.margin }
}
