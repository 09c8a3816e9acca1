import QtQuick
import QtQuick.Layouts
import Vorlane

Button {
    id: root

    readonly property bool isLight: face.color.hslLightness > 0.8
    readonly property color mutedColor: isLight ? Theme.textMuted : Theme.primarySoft

    implicitHeight: 64
    opacity: interactable ? 1 : 0.6

    VL_HomeMainButton {
        titleTxt: title
        descriptionTxt: description
        icon: picture
        background: face
        border: edge
        disconnectedImage: offline
        gemPriceObject: price
        gemPriceText: amount
    }

    Panel {
        id: edge
        anchors.fill: parent
        anchors.topMargin: Theme.buttonEdge
        radius: Theme.radius
        color: Theme.outline
        shadowBlur: Theme.gap
    }
    Panel {
        id: face
        y: root.pressed ? Theme.buttonEdge - 1 : 0
        width: root.width
        height: root.height - Theme.buttonEdge
        radius: Theme.radius
        color: Theme.surface

        Behavior on y { NumberAnimation { duration: Theme.pressDuration } }

        HorizontalGroup {
            anchors.fill: parent
            leftPadding: Theme.gap
            rightPadding: Theme.gapMedium
            spacing: Theme.gapMedium

            ImageAB {
                id: picture
                active: false
                width: Theme.touchTarget
                height: Theme.touchTarget

                ButtonSecondaryObjectBehavior { btn: root; normalColor: "white"; disabledColor: Theme.disabled }
            }
            VerticalGroup {
                Layout.fillWidth: true
                stretch: true

                LocalizedText {
                    id: title
                    color: root.isLight ? Theme.text : Theme.textOnFill
                    fontFamily: Theme.titleFont
                    fontSize: Theme.sizeHeading
                    fontWeight: Font.Bold
                    wrap: false
                    autoSize: true
                }
                LocalizedText {
                    id: description
                    active: text !== ""
                    color: root.mutedColor
                    fontSize: Theme.sizeCaption + 1
                    wrap: false
                    autoSize: true
                }
            }
            HorizontalGroup {
                id: price
                spacing: Theme.gapTiny

                Label { id: amount; color: title.color; fontWeight: Font.Bold }
                Picture { width: 20; height: 20; source: "Currencies/gem" }
            }
            Picture { id: offline; active: false; width: 22; height: 22; source: "Icons/wifi-off"; color: title.color }
            Picture { active: root.interactable; width: 18; height: 18; source: "Icons/chevron-right"; color: root.mutedColor }
        }
    }
}
