import QtQuick
import Vorlane

Button {
    id: root

    readonly property real radius: 10
    // An open tile that would score nothing steps back, so that those that score stand out.
    readonly property bool worthless: !tick.active && !halo.active && points.text === "0"
    // Where a mark that points down at the face may rest its tip, and how far above that it may reach before it
    // comes near the points of the tile above: the tiles of a column lie as far apart as this face lies from the edges
    // of its row, and the figures, about three quarters of their font size high, sit on the middle of their face.
    readonly property real markTip: face.y + Theme.gapTiny
    readonly property real roomAboveMark: Theme.gapTiny + 2 * face.y + (face.height - 0.75 * points.fontSize) / 2 - 2

    anchors.fill: parent
    interactable: false

    YTZ_ScoreTile {
        btn: root
        tile: face
        txtPoints: points
        tileBorder: border
        selectedMark: halo
        filledMark: tick
        animHint: pulse
        bonusPointsGO: badge
    }

    Panel {
        id: face
        anchors.centerIn: parent
        width: parent.width - 6
        height: Math.min(parent.height - 6, 48)
        scale: root.pressed ? 0.94 : halo.active ? 1.06 : 1
        radius: root.radius
        color: Theme.surfaceSunken
        borderWidth: tick.active || halo.active ? 0 : 1
        borderColor: Theme.outline

        Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutBack } }

        Panel { id: halo; anchors.fill: parent; anchors.margins: -3; z: -1; active: false; radius: root.radius + 3; color: Theme.gold }
        Panel {
            id: border
            anchors.fill: parent
            opacity: root.worthless ? 0.3 : 1
            radius: root.radius
            color: Theme.none
            borderWidth: root.worthless ? 1 : 2
        }
        HintPulse { id: pulse; parentRadius: root.radius }
        Label {
            id: points
            anchors.fill: parent
            wrap: false
            fontSize: 20
            fontWeight: root.worthless ? Font.Normal : Font.ExtraBold
            horizontalAlignment: Text.AlignHCenter
        }
        Picture {
            id: tick
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 2
            width: 11
            height: 11
            active: false
            source: "Icons/check"
        }
    }
    Panel {
        id: badgePill
        anchors.right: parent.right
        y: face.y - 6
        width: badgeText.implicitWidth + Theme.gap
        height: 15
        active: false
        radius: height / 2

        YTZ_ScoreTileBonusPoints { id: badge; txtBonusPoints: badgeText; backgroundCircle: badgePill }
        Label {
            id: badgeText
            anchors.centerIn: parent
            wrap: false
            color: Theme.textOnFill
            fontSize: Theme.sizeCaption
            fontWeight: Font.ExtraBold
        }
    }
}
