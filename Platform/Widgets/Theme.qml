pragma Singleton
import QtQuick

// The one place for colours, type, spacing and shapes. Text colours keep a contrast of 4.5:1 on the ground they name.
QtObject {
    // The table that everything lies on
    readonly property color tableTop: "#2468D8"
    readonly property color tableBottom: "#14388F"
    readonly property color tableWell: "#330A1A4A"
    readonly property color tableVeil: "#29FFFFFF"
    readonly property color textOnTable: "#FFFFFF"
    readonly property color textOnTableMuted: "#E3EDFF"

    // Cards and sheets
    readonly property color surface: "#FBFAF7"
    readonly property color surfaceRaised: "#FFFFFF"
    readonly property color surfaceSunken: "#ECEEF6"
    readonly property color outline: "#D3D8E8"
    readonly property color text: "#1E2447"
    readonly property color textMuted: "#5A6285"
    readonly property color scrim: "#A60B1233"
    readonly property color shadow: "#400A1440"
    readonly property color shadowFaint: "#1A0A1440"
    readonly property color none: "transparent"

    // The main action
    readonly property color primary: "#8140E8"
    readonly property color primaryEdge: "#5622AD"
    readonly property color primarySoft: "#EEE5FD"
    readonly property color textOnFill: "#FFFFFF"
    readonly property color disabled: "#CDD2E2"
    readonly property color disabledEdge: "#AAB1C8"
    readonly property color textDisabled: "#6D7492"

    // The main player and the opponent
    readonly property color secondary: "#08818A"
    readonly property color secondarySoft: "#D5F3F2"
    readonly property color tertiary: "#D23A5B"
    readonly property color tertiarySoft: "#FDE2E7"

    // Meanings
    readonly property color gold: "#FFC53D"
    readonly property color goldEdge: "#D98E0B"
    readonly property color goldSoft: "#FFF3D1"
    readonly property color success: "#188547"
    readonly property color successSoft: "#DCF5E5"
    readonly property color danger: "#CC2F3D"

    // Type
    readonly property string titleFont: "Comfortaa"
    readonly property string textFont: "Manrope"
    readonly property int sizeCaption: 12
    readonly property int sizeSmall: 14
    readonly property int sizeBody: 16
    readonly property int sizeHeading: 18
    readonly property int sizeTitle: 22
    readonly property int sizeDisplay: 32
    readonly property int sizeHero: 48

    // An 8-point grid
    readonly property int gapTiny: 4
    readonly property int gap: 8
    readonly property int gapMedium: 12
    readonly property int margin: 16
    readonly property int marginLarge: 24
    readonly property int marginHuge: 32

    // What lies above what: the sorting orders of the canvases
    readonly property int layerTopBar: 100
    readonly property int layerMenu: 200
    readonly property int layerDebugWindow: 250
    readonly property int layerDialogs: 300
    readonly property int layerAnimations: 400
    readonly property int layerBanner: 900
    readonly property int layerDebugCanvas: 1000
    readonly property int layerSceneFade: 2000
    readonly property int layerFullscreenAd: 30000

    // Shapes
    readonly property int radiusSmall: 8
    readonly property int radius: 16
    readonly property int radiusLarge: 24
    readonly property int touchTarget: 44
    readonly property int buttonHeight: 56
    readonly property int buttonEdge: 4
    readonly property int iconSize: 24
    readonly property int pictogramWidth: 46
    readonly property int shadowBlur: 12
    readonly property int topBarHeight: 56
    readonly property int bannerHeight: 50
    readonly property int contentMaxWidth: 480

    // Motion, in milliseconds
    readonly property int pressDuration: 60
}
