import QtQuick
import Vorlane

// Points down at its parent.
Picture {
    x: (parent.width - width) / 2
    y: Theme.gapTiny - height
    z: 1
    width: 24
    height: 26
    active: false
    source: "Board/hint-arrow"

    HintArrow {}
}
