import QtQuick
import Vorlane

Panel {
    width: Theme.gapMedium
    height: Theme.gapMedium
    radius: height / 2
    color: Theme.gold
    borderWidth: 1.5
    borderColor: Theme.goldEdge
    active: false
}
