import QtQuick
import Vorlane

// A button that is only its caption.
SecondaryButton {
    implicitHeight: Theme.touchTarget
    color: Theme.none
    textColor: Theme.primary
    fontSize: Theme.sizeBody
}
