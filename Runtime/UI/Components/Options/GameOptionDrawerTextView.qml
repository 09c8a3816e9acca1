import QtQuick
import Vorlane

OptionRow {
    id: row

    rightPadding: Theme.gap

    GameOptionDrawerText { txtTitle: row.title; inputField: control; layoutHeight: 64 }
    ThemedInput { id: control; width: 160; accessibleName: row.title.text }
}
