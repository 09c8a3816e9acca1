import QtQuick
import QtQuick.Layouts
import Vorlane

// Says that a pack removes the ads: for good, or for the time in `duration`.
HorizontalGroup {
    property alias key: caption.key
    readonly property alias duration: duration

    spacing: Theme.gapTiny
    alignment: Qt.AlignTop

    Picture { source: "Icons/check"; color: Theme.success; width: 14; height: 16 }
    VerticalGroup {
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        spacing: 0

        PackText { id: caption; key: "VL_VCStore_NoAds"; fontSize: Theme.sizeCaption; fontWeight: Font.Bold }
        PackText { id: duration; active: text !== ""; fontSize: Theme.sizeCaption; fontWeight: Font.Bold }
    }
}
