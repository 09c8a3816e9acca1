import QtQuick
import Vorlane

Button {
    id: root

    GameOptionDrawerButton { txtTitle: row.title; button: root }

    OptionRow {
        id: row
        anchors.fill: parent
        rightPadding: Theme.margin
        opacity: root.pressed ? 0.6 : 1

        Picture { width: 18; height: 18; source: "Icons/chevron-right"; color: Theme.textMuted }
    }
}
