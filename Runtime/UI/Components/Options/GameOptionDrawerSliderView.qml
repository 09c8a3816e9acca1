import QtQuick
import QtQuick.Layouts
import Vorlane

OptionRow {
    id: row

    GameOptionDrawerSlider { txtTitle: row.title; slider: control; txtValue: amount }
    ThemedSlider { id: control; width: 136; accessibleName: row.title.text }
    Label { id: amount; Layout.minimumWidth: Theme.marginHuge; fontWeight: Font.Bold; horizontalAlignment: Text.AlignHCenter }
}
