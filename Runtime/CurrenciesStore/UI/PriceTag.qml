import QtQuick
import QtQuick.Layouts
import Vorlane

// What a pack costs. It looks like a button, but the whole pack takes the tap.
Panel {
    readonly property alias tint: tint
    readonly property alias label: caption
    property alias key: caption.key
    property alias icon: picture.source

    anchors.fill: parent
    radius: Theme.gapMedium

    VL_ColorImage { id: tint; colorSetting: "secondary" }
    HorizontalGroup {
        anchors.fill: parent
        leftPadding: Theme.gapTiny
        rightPadding: Theme.gapTiny
        spacing: Theme.gapTiny
        alignment: Qt.AlignCenter

        Picture { id: picture; visible: hasSprite; width: 18; height: 18; color: Theme.textOnFill }
        LocalizedText {
            id: caption
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            markup: true
            color: Theme.textOnFill
            fontWeight: Font.ExtraBold
            horizontalAlignment: Text.AlignHCenter
            wrap: false
            autoSize: true
        }
    }
}
