import QtQuick
import Vorlane

Panel {
    id: root

    readonly property alias behaviour: toast
    // From the middle of what the toast points at to the toast's edge.
    readonly property real distance: 34

    width: 156
    height: explanation.implicitHeight + 2 * Theme.gap
    opacity: 0
    visible: opacity > 0
    radius: Theme.radiusSmall
    color: Theme.text
    shadowBlur: Theme.shadowBlur

    YatzyCombinationHintToast {
        id: toast
        toastText: explanation
        toastArrowLeft: leftArrow
        toastArrowRight: rightArrow
        toastAnchorLeft: leftAnchor
        toastAnchorRight: rightAnchor
    }

    component Arrow: Panel {
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 12
        rotation: 45
        radius: 2
        color: Theme.text
    }

    Arrow { id: leftArrow; anchors.horizontalCenter: root.left }
    Arrow { id: rightArrow; anchors.horizontalCenter: root.right }
    Node { id: leftAnchor; x: -root.distance; y: root.height / 2 }
    Node { id: rightAnchor; x: root.width + root.distance; y: root.height / 2 }
    LocalizedText {
        id: explanation
        x: Theme.gapMedium
        y: Theme.gap
        width: root.width - 2 * x
        color: Theme.textOnFill
        fontSize: Theme.sizeSmall
    }
}
