import QtQuick
import Vorlane

LocalizedText {
    color: Theme.textOnTable
    fontFamily: Theme.titleFont
    fontSize: Theme.sizeDisplay
    fontWeight: Font.Bold
    wrap: false
    autoSize: true
    horizontalAlignment: Text.AlignHCenter
}
