import QtQuick
import QtQuick.Layouts
import Vorlane

// The scrolling list of a bottom sheet. Instantiate rows under `rows`.
ScrollView {
    id: root

    readonly property alias rows: rows

    Layout.fillWidth: true
    Layout.fillHeight: true
    // It takes the room that the sheet has left, and scrolls within it.
    Layout.preferredHeight: 0

    VerticalGroup { id: rows; padding: Theme.margin; topPadding: Theme.gapTiny; spacing: Theme.gap; stretch: true }
    ScrollShadow { active: !root.atStart }
    ScrollShadow { active: !root.atEnd; anchors.bottom: parent.bottom; rotation: 180 }
}
