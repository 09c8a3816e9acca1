import QtQuick
import QtQuick.Layouts
import Vorlane

// The score sheet: a card with two columns of seven rows. Column titles, where a game has them, lie above the card.
Node {
    id: root

    readonly property alias behaviour: manager

    component TileColors: PlayerTileSettings {
        id: colors

        property color strong
        property color soft

        tileColorStates: ColorState {
            init: Theme.surfaceRaised
            initInactive: Theme.surfaceSunken
            selected: colors.strong
            submited: colors.soft
        }
        txtPointsColorStates: ColorState {
            init: colors.strong
            initInactive: colors.strong
            selected: Theme.textOnFill
            submited: Theme.text
        }
    }

    YatzyCombinationsManager {
        id: manager
        combinationTableBkg: table
        leftParent: numbers
        rightParent: combinations
        combinationHintToast: toast.behaviour
        yatzyCombinationTemplate: Component { YatzyCombinationView {} }
        yatzyCombinationTitlesTemplate: Component { YatzyCombinationScoreTileTitlesView {} }
        mainPlayerTileSettings: TileColors { strong: Theme.secondary; soft: Theme.secondarySoft }
        friendTileSettings: TileColors { strong: Theme.tertiary; soft: Theme.tertiarySoft }
        botTileSettings: TileColors { strong: Theme.tertiary; soft: Theme.tertiarySoft }
    }

    component SheetColumn: VerticalGroup {
        anchors.fill: parent
        padding: 6
        stretch: true
        equalSizes: true
    }

    VerticalGroup {
        id: table
        anchors.fill: parent
        stretch: true

        Card {
            Layout.fillHeight: true

            Panel { anchors.centerIn: parent; width: 1; height: parent.height - Theme.marginLarge; color: Theme.outline }
        }
    }
    Node {
        width: root.width / 2
        height: root.height

        SheetColumn { id: numbers }
    }
    Node {
        x: root.width / 2
        width: root.width / 2
        height: root.height

        SheetColumn { id: combinations }
    }
    YatzyCombinationHintToastView { id: toast }
}
