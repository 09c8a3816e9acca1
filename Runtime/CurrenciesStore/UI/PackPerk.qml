import QtQuick
import Vorlane

// Says that a pack removes the ads: for good, or for the time in `duration`.
HorizontalGroup {
    property alias key: caption.key
    readonly property alias duration: duration

    spacing: Theme.gapTiny
    alignment: Qt.AlignVCenter

    Picture { source: "Icons/check"; color: Theme.success; width: 14; height: 14 }
    LocalizedText { id: caption; key: "VL_VCStore_NoAds"; fontSize: Theme.sizeCaption; fontWeight: Font.Bold; wrap: false }
    PackText { id: duration; fontSize: Theme.sizeCaption; fontWeight: Font.Bold }
}
