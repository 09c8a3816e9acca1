import QtQuick
import QtQuick.Layouts
import Vorlane

HorizontalGroup {
    Layout.minimumHeight: 52
    leftPadding: Theme.margin
    rightPadding: Theme.margin
    spacing: Theme.gapMedium

    StatisticRow { localizedName: name; txtValue: value; backImage: stripe }

    Panel { id: stripe; anchors.fill: parent; radius: Theme.gapMedium; color: Theme.outline; LayoutElement.ignoreLayout: true }
    LocalizedText { id: name; Layout.fillWidth: true; fontWeight: Font.Bold }
    Label { id: value; color: Theme.primary; fontFamily: Theme.titleFont; fontSize: Theme.sizeTitle; fontWeight: Font.Bold }
}
