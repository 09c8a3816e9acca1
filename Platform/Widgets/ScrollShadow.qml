import QtQuick
import Vorlane

// Hints at content that has been scrolled out of view above it.
Panel {
    width: parent.width
    height: Theme.gapMedium
    gradient: [Theme.shadowFaint, Qt.alpha(Theme.shadowFaint, 0)]
    active: false
}
