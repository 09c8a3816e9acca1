import QtQuick
import Vorlane

Panel {
    width: 68
    height: 24
    radius: height / 2
    color: Theme.gold

    Label { anchors.centerIn: parent; text: "Test ad"; fontSize: Theme.sizeCaption; fontWeight: Font.Bold; wrap: false }
}
