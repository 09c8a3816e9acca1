import QtQuick
import Vorlane

// Covers the screen behind a celebration and keeps taps from it.
Blocker {
    anchors.fill: parent
    color: Theme.surfaceRaised
    gradient: [Theme.text, Theme.primaryEdge, Theme.text]
}
