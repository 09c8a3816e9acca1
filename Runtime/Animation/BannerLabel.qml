import QtQuick
import Vorlane

// Large white lettering over a celebration. Takes a key or a text.
LocalizedText {
    color: Theme.textOnTable
    fontFamily: Theme.titleFont
    fontSize: Theme.sizeDisplay
    fontWeight: Font.Bold
    horizontalAlignment: Text.AlignHCenter
}
