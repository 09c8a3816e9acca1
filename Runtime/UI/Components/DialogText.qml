import QtQuick
import QtQuick.Layouts
import Vorlane

// The running text of a popup.
LocalizedText {
    Layout.fillWidth: true
    color: Theme.textMuted
    horizontalAlignment: Text.AlignHCenter
}
