import QtQuick
import Vorlane

// Points down at its parent. Its bounce included, it reaches no higher than `room` above its tip: where it has less
// room than its full size and bounce take, it bounces less, and then it is drawn smaller too.
Picture {
    id: root

    readonly property real fullHeight: 26
    readonly property real fullBounce: 10
    property real room: fullHeight + fullBounce
    readonly property real bounce: Math.min(fullBounce, Math.max(room - fullHeight, room / 5))

    x: (parent.width - width) / 2
    y: Theme.gapTiny - height
    z: 1
    height: Math.min(fullHeight, room - bounce)
    width: height * 24 / fullHeight
    active: false
    source: "Board/hint-arrow"

    HintArrow { depth: root.bounce }
}
