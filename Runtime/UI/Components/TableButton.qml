import QtQuick
import Vorlane

// A round button that lies on the table.
IconButton {
    property alias nameKey: name.key

    color: Theme.tableVeil
    iconColor: Theme.textOnTable
    iconSize: 22
    accessibleName: name.text

    LocalizedText { id: name; active: false; forScreenReader: true }
}
