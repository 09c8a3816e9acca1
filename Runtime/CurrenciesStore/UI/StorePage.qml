import QtQuick
import Vorlane

// The look that the pages share. Its children scroll, from top to bottom.
Node {
    default property alias content: list.data
    readonly property alias toggle: toggle
    readonly property alias view: view

    anchors.fill: parent

    Toggle { id: toggle; active: false }
    ScrollView {
        id: view
        anchors.fill: parent
        VerticalGroup { id: list; padding: Theme.margin; topPadding: Theme.gapMedium; spacing: Theme.margin }
    }
}
