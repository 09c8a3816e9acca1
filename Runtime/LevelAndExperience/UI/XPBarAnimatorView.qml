import QtQuick
import Vorlane

// The level, the bar and its numbers on a dark capsule, which suits any ground.
Node {
    id: root

    readonly property alias behaviour: animator
    readonly property alias levelLabel: badge.label

    implicitWidth: 296
    implicitHeight: 56

    XPBar { id: bar; fillRect: track.fill }
    XPBarAnimator {
        id: animator
        xpBar: bar
        xpText: numbers
        levelBadge: badge
        levelLabel: badge.label
        levelUpParticles: [sparks]
        xpGainAnimDuration: 1.4
    }
    Panel {
        anchors { fill: parent; margins: Theme.gap; rightMargin: 0 }
        radius: height / 2
        color: Theme.text
    }
    ProgressBar {
        id: track
        anchors { left: badge.right; right: numbers.left; margins: Theme.gap; verticalCenter: parent.verticalCenter }
        height: 14
        color: Theme.tableVeil
        fillColor: Theme.gold
    }
    Label {
        id: numbers
        anchors { right: parent.right; rightMargin: Theme.gapMedium; verticalCenter: parent.verticalCenter }
        width: 64
        markup: true
        fontSize: Theme.sizeSmall
        horizontalAlignment: Text.AlignHCenter
        wrap: false
        autoSize: true
    }
    Particles {
        id: sparks
        anchors.centerIn: badge
        source: "Rewards/sparkle"
        colors: [Theme.gold, Theme.goldSoft]
        count: 16
        lifetime: 0.8
        spread: 360
        speed: 300
        gravity: 80
        pieceSize: 16
    }
    LevelBadge { id: badge; anchors.verticalCenter: parent.verticalCenter; width: 56 }
}
