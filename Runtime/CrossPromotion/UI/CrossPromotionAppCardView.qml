import QtQuick
import QtQuick.Layouts
import Vorlane

Button {
    id: root
    implicitHeight: row.implicitHeight
    accessibleName: name.text

    CrossPromotionAppCard { txtAppName: name; txtAppPromo: promo; img: thumbnail; btn: root }

    Panel { anchors.fill: parent; radius: Theme.radius; color: root.pressed ? Theme.primarySoft : Theme.surfaceSunken }
    HorizontalGroup {
        id: row
        width: parent.width
        padding: Theme.gapMedium
        spacing: Theme.gapMedium
        alignment: Qt.AlignVCenter

        ImageAB {
            width: 72
            height: 72
            ImageFromWeb {}
            VL_DynamicImage { id: thumbnail }
        }
        VerticalGroup {
            Layout.fillWidth: true
            spacing: Theme.gapTiny
            stretch: true
            Label { id: name; fontFamily: Theme.titleFont; fontSize: Theme.sizeHeading; fontWeight: Font.Bold }
            LocalizedText { id: promo; color: Theme.textMuted; fontSize: Theme.sizeSmall }
        }
        Picture { source: "Icons/download"; color: Theme.primary; width: Theme.iconSize; height: Theme.iconSize }
    }
}
