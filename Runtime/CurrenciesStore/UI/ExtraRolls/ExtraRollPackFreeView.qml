import QtQuick
import Vorlane

PackRow {
    id: root
    price.active: false

    VCStoreExtraRollPackFree {
        button: root
        backgroundColors: [root.tint]
        thumbnail: root.thumbnail
        titleText: root.title
        priceButtonColor: video.tint
    }

    PackText { key: "VL_VCStore_Free_Hint"; fontSize: Theme.sizeCaption }
    VideoTag { id: video; parent: root.action }
}
