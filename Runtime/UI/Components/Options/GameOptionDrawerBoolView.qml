import QtQuick
import Vorlane

OptionRow {
    id: row

    GameOptionDrawerBool { txtTitle: row.title; toggle: control }
    Switch { id: control; accessibleName: row.title.text }
}
