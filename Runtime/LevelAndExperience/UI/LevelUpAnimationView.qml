import QtQuick
import Vorlane

CelebrationBackdrop {
    LevelUpAnimation {
        badge: badge
        helix: rays
        helixAngularSpeed: -24
        levelUpParticles: [confetti, sparks]
        nextLevelLabel: badge.label
        rewardDisplay: rewards.behaviour
        stars: stars
        introDuration: 1.1
        hiddenDuration: 0.1
        nextLevelShowDuration: 0.25
        nextLevelParticleDelay: 0.05
        shownDuration: 1
    }
    Particles {
        id: stars
        anchors.fill: parent
        source: "Rewards/sparkle"
        colors: [Theme.goldSoft, Theme.textOnTableMuted]
        count: 28
        lifetime: 1.4
        emitDuration: 2.5
        speed: 24
        gravity: 0
        pieceSize: 12
        scattered: true
        loop: true
    }
    Picture { id: rays; anchors.centerIn: badge; width: 520; height: 520; source: "Rewards/rays"; opacity: 0.8 }
    Particles {
        id: sparks
        anchors.centerIn: badge
        source: "Rewards/sparkle"
        colors: [Theme.gold, Theme.goldSoft]
        count: 20
        lifetime: 1
        spread: 360
        speed: 700
        gravity: 0
        pieceSize: 24
    }
    Particles { id: confetti; anchors.centerIn: badge; count: 64; spread: 160; speed: 1100 }
    LevelBadge { id: badge; anchors.centerIn: parent; width: 200 }
    BannerLabel {
        anchors { left: parent.left; right: parent.right; bottom: badge.top; margins: Theme.margin; bottomMargin: 48 }
        key: "VL_LevelUp_Title"
        fontSize: Theme.sizeHero
        wrap: false
        autoSize: true
        scale: rays.scale
    }
    GenericRewardDisplayView {
        id: rewards
        anchors { left: parent.left; right: parent.right; top: badge.bottom; topMargin: 48 }
    }
}
