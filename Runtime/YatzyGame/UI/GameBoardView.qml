import QtQuick
import Vorlane

// The board of a whole game, with its helpers, the Yatzy celebration and the end screen. A game manager drives it.
Node {
    id: root

    // The guided first game advises by itself and has no top bar: it offers only a way out.
    property bool guided: false
    readonly property alias board: board
    readonly property alias uiController: controller
    readonly property alias yatzyAnimation: celebration.behaviour
    readonly property alias endGameScreen: results.behaviour

    anchors.fill: parent

    YTZ_UIController {
        id: controller
        btnRoll: board.buttons.rollButton
        btnExtraRoll: board.buttons.extraRollButton
        btnSubmit: board.buttons.assignButton
        animRollHint: board.buttons.rollPulse
        animAssignHint: board.buttons.assignPulse
        mainButtonsAnimator: board.buttons.animator
        hintController: board.hintController
        btnHint: hint
        btnUndo: undo
        btnReplay: restart
        btnEndGame: quit
        btnUndoLarge: undoLarge
        btnSkip: skip
        inputShield: shield
        restartPopup: restartPrompt.behaviour
        tutoCompletedTemplate: Component { YTZ_PopupHintCompletedView {} }
        tutoPopupParent: dialogs
    }

    BoardView {
        id: board
        teaches: root.guided
        sideButtonRoom: root.guided ? 0 : hint.width + Theme.gap
        totalsButtonRoom: Math.max(restart.width, quit.width, undo.width) + Theme.gap

        TableButton { id: restart; active: !root.guided; icon: "Icons/restart"; nameKey: "GM_GamePlay_Restart" }
        TableButton { id: quit; active: root.guided; icon: "Icons/close"; nameKey: "GM_GamePlay_Quit" }
        TableButton {
            id: undo
            anchors.right: parent.right
            active: !root.guided
            interactable: false
            icon: "Icons/undo"
            nameKey: "GM_GamePlay_Undo"
        }
        RaisedButton {
            id: hint
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            active: !root.guided
            interactable: false
            color: Theme.goldSoft
            edgeColor: Theme.gold
            accessibleName: hintName.text

            Picture {
                anchors.centerIn: parent
                width: 28
                height: 28
                source: "Icons/hint"
                color: hint.interactable ? Theme.text : Theme.textDisabled
            }
            CheatButtonCostMarkerView { anchors.right: parent.right; anchors.rightMargin: -Theme.gapTiny; y: -Theme.gap; cheatName: "PWR_HINT" }
            LocalizedText { id: hintName; active: false; forScreenReader: true; key: "GM_GamePlay_Hint" }
        }
        Blocker { id: shield; anchors.fill: parent; anchors.topMargin: board.sheetArea.y }
        HorizontalGroup {
            anchors.bottom: parent.bottom
            width: parent.width
            spacing: Theme.gap
            equalSizes: true

            PrimaryButton { id: undoLarge; active: false; key: "GM_GamePlay_Undo"; icon: "Icons/undo" }
            SecondaryButton { id: skip; active: false; key: "GM_GamePlay_Skip" }
        }
    }
    EndGameScreenView { id: results }
    ScaledCanvas {
        id: dialogs
        standsAlone: true
        sortingOrder: Theme.layerDialogs

        YTZ_YatzyAnimationView { id: celebration }
        VL_ReplayGamePromptPopupView { id: restartPrompt }
    }
}
