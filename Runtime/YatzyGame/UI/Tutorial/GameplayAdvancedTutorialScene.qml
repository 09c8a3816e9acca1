import QtQuick
import Vorlane

ScaledCanvas {
    TableBackground {}
    GameBoardView { id: view; guided: true }

    YatzyAdvancedTutorialGameManager {
        mainPlayerUI: view.board.hand
        rollsLeftGO: view.board.buttons.rollsLeft
        combinationManager: view.board.combinationManager
        playersPoints: view.board.playersPoints
        gameCanvases: [view.board.canvas]
        uiController: view.uiController
        yatzyAnimation: view.yatzyAnimation
        endGameScreen: view.endGameScreen
    }
}
