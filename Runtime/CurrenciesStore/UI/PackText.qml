import QtQuick
import QtQuick.Layouts
import Vorlane

LocalizedText {
    Layout.fillWidth: true
    fontSize: Theme.sizeSmall
}
