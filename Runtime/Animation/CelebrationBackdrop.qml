import QtQuick
import Vorlane

// Covers the screen behind a celebration and keeps taps from it.
Blocker {
    anchors.fill: parent
    color: Qt.alpha(Theme.text, 0.96)
}
