import QtQuick
import Vorlane

PackRow {
    id: root

    VCStoreExtraRollPack {
        button: root
        backgroundColors: [root.tint]
        thumbnail: root.thumbnail
        titleText: root.title
        extraRollCount: rolls.label
        bonusText: bonus
        pricePanel: root.price
        priceButtonColor: root.price.tint
        priceText: root.price.label
        removeAdsPanel: forGood
        tempRemoveAdsPanel: forAWhile
        tempRemoveAdsDuration: forAWhile.duration
        categoryRoot: category
        categoryColor: category.tint
        categoryText: category.label
        goodDealRibbon: ribbon
        goodDealRibbonColor: ribbon.tint
        goodDealRibbonText: ribbon.label
        goodDealRibbonTextColor: ribbon.textTint
    }

    PackAmount { id: rolls; icon: "Currencies/extra-roll" }
    PackText { id: bonus; fontSize: Theme.sizeCaption }
    PackPerk { id: forGood; key: "VL_VCStore_NoAds_Permanent" }
    PackPerk { id: forAWhile; key: "VL_VCStore_NoAds_Temporary" }
    PackBadge { id: category; parent: root; x: Theme.margin }
    PackBadge { id: ribbon; parent: root; x: root.width - width - Theme.margin }
}
