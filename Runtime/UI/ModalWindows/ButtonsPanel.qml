import QtQuick
import Vorlane

// The foot of a dialog. The window sizes it, and hides it when there are no buttons under `rows`.
VerticalGroup {
    property alias buttons: rows.data
    readonly property alias rows: rows

    VerticalGroup { id: rows; padding: Theme.marginLarge; topPadding: Theme.margin; spacing: Theme.margin; stretch: true }
}
