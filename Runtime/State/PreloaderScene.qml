import QtQuick
import Vorlane

// The start scene. It shows nothing, and holds the objects that outlive every scene.
Node {
    StateController {}

    ScaledCanvas { sortingOrder: Theme.layerTopBar; TopBarContainer {} }
    ScaledCanvas { sortingOrder: Theme.layerMenu; MainMenuContainer {} }
}
