import QtQuick
import Vorlane

// The ground of a pack: one button, tinted from the palette.
Button {
    id: root

    readonly property alias tint: tint

    Panel {
        anchors.fill: parent
        radius: Theme.radius
        opacity: root.pressed ? 1 : 0.7
        VL_ColorImage { id: tint; colorSetting: "primary;variant_20;Lighter" }
    }
}
