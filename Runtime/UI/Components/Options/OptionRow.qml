import QtQuick
import QtQuick.Layouts
import Vorlane

// A row of the settings sheet: its title, and then its children.
HorizontalGroup {
    readonly property alias title: title

    leftPadding: Theme.margin
    rightPadding: Theme.gapMedium
    spacing: Theme.gapMedium

    Panel {
        anchors.fill: parent
        z: -1
        radius: Theme.radius
        color: Theme.surfaceRaised
        borderWidth: 1
        LayoutElement.ignoreLayout: true
    }
    LocalizedText { id: title; Layout.fillWidth: true; fontWeight: Font.DemiBold; maxLines: 2; autoSize: true; minFontSize: Theme.sizeCaption }
}
