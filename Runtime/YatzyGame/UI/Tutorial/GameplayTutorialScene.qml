import QtQuick
import Vorlane

ScaledCanvas {
    YatzyTutorialManager {
        mainPlayer: board.hand
        rollsLeftGO: board.buttons.rollsLeft
        combinationManager: board.combinationManager
        playersPoints: board.playersPoints
        uiController: controller
    }
    YatzyTutorialUIController {
        id: controller
        canvasTutorialScreens: screens
        introPlayScreen: intro
        introPlayButton: intro.playButton
        introGoalScreen: goal
        introRollButton: goal.rollButton
        introSkipButton: skipButton
        introSkipHyperlink: skipLink
        gameCanvases: [board.canvas]
        hintController: board.hintController
        mainButtonsAnimator: board.buttons.animator
        gameBoard_RollBtn: board.buttons.rollButton
        animRollHint: board.buttons.rollPulse
        gameBoard_AssignBtn: board.buttons.assignButton
        animAssignHint: arrow
        canvasToHide: board.diceArea
        gameBoard_NextBtn: next
        animNextHint: nextPulse
        scoreScreen: result
        score: result.score
        confetti: result.confetti
        continueTutoButton: result.continueButton
        quitTutoButton: result.quitButton
    }

    TableBackground {}
    BoardView {
        id: board
        teaches: true

        HintArrowView { id: arrow; parent: board.buttons.assignButton; y: -Theme.gap - height }
        PrimaryButton {
            id: next
            anchors.bottom: parent.bottom
            width: parent.width
            active: false
            key: "GM_Tutorial_Next"
            fontSize: Theme.sizeTitle

            HintPulse { id: nextPulse; active: false }
        }
    }
    Node {
        id: screens
        anchors.fill: parent

        Blocker { anchors.fill: parent; color: Theme.none }
        TutorialIntroView { id: intro }
        TutorialGoalView { id: goal; active: false; enabled: false; opacity: 0 }
        TutorialScoreView { id: result; active: false }
    }
    SafeArea {
        Node {
            x: board.canvas.x + board.canvas.width
            y: board.canvas.y

            SecondaryButton {
                id: skipButton
                anchors.right: parent.right
                // The score takes the middle third of the row.
                width: Math.min(implicitWidth + Theme.margin, board.canvas.width / 3)
                height: Theme.touchTarget
                sidePadding: Theme.gap
                active: false
                key: "GM_GamePlay_Skip"
                fontSize: Theme.sizeBody
                color: Theme.tableWell
                textColor: Theme.textOnTable
            }
            TextButton {
                id: skipLink
                anchors.right: parent.right
                active: false
                key: "GM_GamePlay_Skip"
                textColor: Theme.textOnTable
            }
        }
    }
}
