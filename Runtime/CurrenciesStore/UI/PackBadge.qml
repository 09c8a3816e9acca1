import QtQuick
import Vorlane

// A short text on the top edge of a pack.
Panel {
    readonly property alias tint: tint
    readonly property alias label: caption
    readonly property alias textTint: textTint

    y: -height / 2
    width: caption.implicitWidth + Theme.margin
    height: 20
    radius: height / 2

    VL_ColorImage { id: tint }
    LocalizedText {
        id: caption
        anchors.centerIn: parent
        fontSize: Theme.sizeCaption
        fontWeight: Font.ExtraBold
        wrap: false
        VL_ColorTextMesh { id: textTint; colorSetting: "ktrWhite" }
    }
}
