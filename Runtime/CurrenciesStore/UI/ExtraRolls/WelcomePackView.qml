import QtQuick
import QtQuick.Layouts
import Vorlane

PackCard {
    id: root
    Layout.fillWidth: true
    implicitHeight: column.implicitHeight

    VCStoreWelcomePack {
        button: root
        backgroundColors: [root.tint]
        thumbnail: picture
        titleText: title
        extraRollCount: rolls.label
        gemsCount: gems.label
        offerTimer: timer
        pricePanel: price
        priceButtonColor: price.tint
        priceText: price.label
        pricePanelGradient: priceFrame
        headerGradient: header
        headerTexts: [titleLetters, bonusLetters]
        headerBonusText: bonus
        goodDealRibbonGradients: [ribbon]
        goodDealRibbonTextColors: [timerCaptionTint, timerTint]
    }

    VerticalGroup {
        id: column
        width: parent.width
        spacing: 0

        HorizontalGroup {
            padding: Theme.gapMedium
            leftPadding: Theme.margin
            rightPadding: Theme.margin
            spacing: Theme.gapMedium
            alignment: Qt.AlignVCenter

            Panel {
                id: header
                anchors.fill: parent
                radius: Theme.radius
                corners: Panel.TopCorners
                gradientAngle: 90
                LayoutElement.ignoreLayout: true
            }
            PackText {
                id: title
                fontSize: Theme.sizeHeading
                fontWeight: Font.ExtraBold
                wrap: false
                autoSize: true
                GradientText { id: titleLetters }
            }
            LocalizedText { id: bonus; fontWeight: Font.ExtraBold; wrap: false; GradientText { id: bonusLetters } }
        }
        HorizontalGroup {
            padding: Theme.gapMedium
            spacing: Theme.gap
            alignment: Qt.AlignVCenter

            ImageAB { id: picture; width: 72; height: 72 }
            VerticalGroup {
                Layout.fillWidth: true
                spacing: Theme.gapTiny
                PackAmount { id: rolls; icon: "Currencies/extra-roll" }
                PackAmount { id: gems; icon: "Currencies/gem" }
            }
            Panel {
                id: priceFrame
                width: 92
                height: Theme.touchTarget + Theme.gapTiny
                radius: Theme.gapMedium + 2
                gradientAngle: 180
                PriceTag { id: price; anchors.margins: 2 }
            }
        }
        HorizontalGroup {
            Layout.margins: Theme.gapMedium
            Layout.topMargin: 0
            padding: Theme.gapTiny
            spacing: Theme.gapTiny
            alignment: Qt.AlignCenter

            Panel {
                id: ribbon
                anchors.fill: parent
                radius: height / 2
                gradientAngle: 90
                opacity: 0.16
                LayoutElement.ignoreLayout: true
            }
            LocalizedText {
                key: "VL_VCStore_Offer_EndsIn"
                fontSize: Theme.sizeSmall
                wrap: false
                VL_ColorTextMesh { id: timerCaptionTint }
            }
            Label {
                id: timer
                width: 96
                fontSize: Theme.sizeSmall
                fontWeight: Font.Bold
                wrap: false
                VL_ColorTextMesh { id: timerTint }
            }
        }
    }
}
