import QtQuick
import Vorlane

Toggle {
    id: root

    property alias score: number.text

    implicitHeight: Theme.buttonHeight

    SurveyNPSToggle { toggle: root; image: tint }

    Panel {
        anchors { fill: parent; margins: Theme.gapTiny }
        radius: Theme.radiusSmall
        borderWidth: root.isOn ? 2 : 0
        borderColor: Theme.primary

        VL_ColorImage { id: tint }
    }
    Label { id: number; anchors.centerIn: parent; fontFamily: Theme.titleFont; fontWeight: Font.Bold; wrap: false }
}
