import QtQuick
import Vorlane

Node {
    active: false

    YatzyDiceAnimGO { img: flyingDie; trail: streak; ellipseFx: glow; circle: ring; txtPoints: points }

    Picture {
        id: streak
        width: 160
        height: 48
        source: "Board/trail"

        FollowTargetDirection { target: flyingDie }
    }
    Picture { id: flyingDie }
    Panel { id: glow; width: 220; height: 180; radius: height / 2; color: Theme.gold }
    Panel { id: ring; width: 180; height: 180; radius: height / 2; color: Theme.none; borderWidth: 12; borderColor: Theme.gold }
    Label {
        id: points
        width: 44
        height: 44
        wrap: false
        fontSize: Theme.sizeTitle
        fontWeight: Font.ExtraBold
        horizontalAlignment: Text.AlignHCenter

        Panel { anchors.fill: parent; z: -1; radius: height / 2; color: Theme.gold; borderWidth: 2; borderColor: Theme.textOnFill }
    }
}
