import QtQuick
import Vorlane

PriceTag {
    key: "VL_VCStore_Watch"
    icon: "Icons/video"
    label.fontSize: Theme.sizeSmall
}
