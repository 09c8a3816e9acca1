import QtQuick
import Vorlane

IconButton {
    icon: "Icons/close"
    iconSize: 18
    iconColor: Theme.textMuted
    color: Theme.surfaceSunken
    accessibleName: name.text

    LocalizedText { id: name; active: false; forScreenReader: true; key: "VL_Generic_Button_Close" }
}
