import QtQuick
import Vorlane

Panel {
    color: Theme.surface
    radius: Theme.radius
    shadowBlur: Theme.shadowBlur
}
