import QtQuick
import Vorlane

SecondaryButton {
    implicitHeight: Theme.touchTarget
    fontSize: Theme.sizeSmall
}
