import QtQuick
import Vorlane

// The canvas of the app's screens: its units are larger on a tablet.
ScreenCanvas {
    readonly property alias scaler: scaler

    CanvasAutoScaler { id: scaler }
}
