import QtQuick
import QtQuick.Layouts
import Vorlane

Button {
    id: root
    objectName: "btnHouseBanner"
    anchors.fill: parent
    accessibleName: title.text

    CrossPromotionBanner {
        assetbundle: "crosspromotion"
        bannerBtnPlaceHolder: "crosspromotion/CtaKtrBanner_Btn_Icon_Placeholder"
        background: background
        icon: icon
        title: title
        button: root
    }

    Panel { id: background; anchors.fill: parent; color: Theme.primaryEdge }
    HorizontalGroup {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.gap }
        spacing: Theme.gapMedium
        alignment: Qt.AlignVCenter

        ImageAB {
            width: Theme.marginHuge
            height: Theme.marginHuge
            ImageFromWeb {}
            VL_DynamicImage { id: icon }
        }
        LocalizedText {
            id: title
            objectName: "txtHouseBanner"
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: Theme.textOnFill
            fontSize: Theme.sizeSmall
            fontWeight: Font.Bold
            autoSize: true
        }
        Picture { source: "Icons/chevron-right"; width: Theme.iconSize; height: Theme.iconSize }
    }
}
