import QtQuick
import Vorlane

ScaledCanvas {
    objectName: "AnimationCanvas"
    sortingOrder: Theme.layerAnimations
}
