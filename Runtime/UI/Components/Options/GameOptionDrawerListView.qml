import QtQuick
import Vorlane

OptionRow {
    id: row

    rightPadding: Theme.gap

    GameOptionDrawerList { txtTitle: row.title; dropDown: control; layoutHeight: 60 }
    ThemedDropdown { id: control; accessibleName: row.title.text }
}
