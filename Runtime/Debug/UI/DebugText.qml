import QtQuick
import Vorlane

Label {
    markup: true
    fontSize: Theme.sizeCaption
    verticalAlignment: Text.AlignTop
}
