import QtQuick
import Vorlane

// The one filled button of a screen.
RaisedButton {
    id: root

    readonly property alias caption: row.label
    property alias key: row.key
    property alias text: row.text
    property alias icon: row.icon
    property alias fontSize: row.fontSize
    property color textColor: Theme.textOnFill

    implicitWidth: row.implicitWidth + Theme.margin

    ButtonCaption { id: row; color: root.interactable ? root.textColor : Theme.textDisabled }
}
