import QtQuick
import Vorlane

// The table that everything lies on, as the player has chosen it.
ImageAB {
    anchors.fill: parent
    address: "app_backgrounds/Background"
    crop: true

    VL_BackgroundImage {}
}
