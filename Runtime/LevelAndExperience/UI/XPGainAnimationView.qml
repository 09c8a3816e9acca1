import QtQuick
import Vorlane

Node {
    anchors.fill: parent
    active: false

    XPGainAnimation { shadow: shadow; blocker: blocker; bar: slider; xpBarAnimator: bar.behaviour }
    Blocker { id: blocker; anchors.fill: parent }
    SafeArea { id: safe }
    Panel {
        id: shadow
        width: parent.width
        height: slider.height + 72
        gradient: [Theme.text, Theme.scrim, Qt.alpha(Theme.scrim, 0)]
    }
    Node {
        id: slider
        width: parent.width
        height: safe.y + Theme.gap + bar.height

        XPBarAnimatorView {
            id: bar
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: Math.min(parent.width - 2 * Theme.margin, Theme.contentMaxWidth)
        }
    }
}
